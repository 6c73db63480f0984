#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Engine {
class ParticleSystem;
}

namespace Tolva::Core {

/// Starts and stops a particle effect of the same template.
class VfxPlayer : public Engine::Component {
public:
    explicit VfxPlayer(Engine::ParticleSystem& particles) : effectParticleSystem(particles) {}

    virtual void PlayEffect();
    virtual void StopEffect();

private:
    Engine::ParticleSystem& effectParticleSystem;
};

} // namespace Tolva::Core
