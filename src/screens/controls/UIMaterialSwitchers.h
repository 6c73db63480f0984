/*
 * Gives image and skeleton targets one on/off switch between two materials. The base keeps the
 * flag and the materials and chooses between them, while the template passes the choice to its
 * target. Both `SetIsActive` and a direct `UpdateView` end in `ApplyMaterial`.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"

#include <memory>
#include <utility>

namespace Tolva::Screens {

/// Draws a picture with one material while it is active and with another, usually a grey one, while it is not.
class UIMaterialSwitcherBase : public Engine::Component {
public:
    struct Materials {
        std::shared_ptr<Engine::Material> activeMaterial;
        std::shared_ptr<Engine::Material> disabledMaterial;
    };

    bool IsActive() const { return isActive; }
    // Applies the material even when the value is unchanged.
    void SetIsActive(bool value) {
        isActive = value;
        UpdateView();
    }

    virtual void UpdateView() { ApplyMaterial(isActive ? materials.activeMaterial : materials.disabledMaterial); }

protected:
    explicit UIMaterialSwitcherBase(Materials materials) : materials(std::move(materials)) {}

    virtual void ApplyMaterial(const std::shared_ptr<Engine::Material>& material) = 0;

private:
    Materials materials;
    // Starts as inactive, but the constructor applies nothing: the target keeps its own material
    // until the first `UpdateView`.
    bool isActive = false;
};

template <typename Target>
class UIMaterialSwitcher final : public UIMaterialSwitcherBase {
public:
    UIMaterialSwitcher(Target& target, Materials materials)
        : UIMaterialSwitcherBase(std::move(materials)), target(target) {}

private:
    void ApplyMaterial(const std::shared_ptr<Engine::Material>& material) override { target.SetMaterial(material); }

    // Not owned, so the target must outlive any call that updates the view.
    Target& target;
};

using UIImageMaterialSwitcher = UIMaterialSwitcher<Engine::Image>;
using UISkeletonMaterialSwitcher = UIMaterialSwitcher<Engine::SkeletonGraphic>;

} // namespace Tolva::Screens
