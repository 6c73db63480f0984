/*
 * Hands one material, or null, to the graphic of the skeleton's object and to those of the whole
 * subtree; graphics added later are not reached until SetMaterial runs again.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

#include <utility>

namespace Tolva::Engine {
namespace {

void Apply(const SceneObject& object, const std::shared_ptr<Material>& material) {
    if (auto* graphic = object.Find<Graphic>()) {
        graphic->SetMaterial(material);
    }
    for (const SceneObject* child : object.Children()) {
        Apply(*child, material);
    }
}

} // namespace

void SkeletonGraphic::SetMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    Apply(Object(), material);
}

} // namespace Tolva::Engine
