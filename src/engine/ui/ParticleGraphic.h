#pragma once

#include "engine/animation/ParticleEffect.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <utility>

namespace Tolva::Engine {

/// Plays an effect on a canvas whenever it is enabled, in canvas units from its object's pivot.
/// It shows the effect's main emitter, seen from the front.
class ParticleGraphic final : public Graphic {
public:
    explicit ParticleGraphic(std::shared_ptr<const ParticleEffect> effect) : effect(std::move(effect)) {}

    void Paint(Painter& painter, const Rect& rect) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const ParticleEffect> effect;
    Handle<BillboardRenderer> particles;
};

} // namespace Tolva::Engine
