#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tolva::Device {
class IOnDemandRendering;
}
namespace Tolva::Engine {
class ParticleSystem;
}

namespace Tolva::Core {

/// Plays the particle system of its object, and holds the full frame rate for exactly as long as particles fly.
class VfxPlayerWithCallback final : public Engine::Component {
public:
    explicit VfxPlayerWithCallback(std::vector<Engine::ParticleSystem*> coloredParticleSystems)
        : coloredParticleSystems(std::move(coloredParticleSystems)) {}
    void Construct(Device::IOnDemandRendering& rendering) { onDemandRendering = &rendering; }

    void SetColor(Engine::Color color);
    void Play();
    void Stop();

private:
    void Awake() override;

    std::vector<Engine::ParticleSystem*> coloredParticleSystems;
    Engine::ParticleSystem* effectSystem = nullptr;
    Device::IOnDemandRendering* onDemandRendering = nullptr;
    Engine::Subscription stopped;
};

} // namespace Tolva::Core
