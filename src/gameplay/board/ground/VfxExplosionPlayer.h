#pragma once

#include "core/effects/VfxPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/runtime/Math.h"

namespace Tolva::Gameplay {

/// Pops a target in and out again along with its particles. Stopping leaves the target at the size that it has.
class VfxExplosionPlayer final : public Core::VfxPlayer {
public:
    /// Times are in seconds.
    struct Tunables {
        glm::vec3 endScale{1};
        float delay = 0;
        /// Of the growing, and again of the shrinking.
        float duration = 0;
        float showTime = 0.15f;
    };

    VfxExplosionPlayer(Engine::ParticleSystem& particles, Engine::Transform& target, const Tunables& tunables)
        : VfxPlayer(particles), target(target), tunables(tunables) {}

    void PlayEffect() override;
    void StopEffect() override;

private:
    Engine::Transform& target;
    Tunables tunables;
    Engine::Tween sequence;
};

} // namespace Tolva::Gameplay
