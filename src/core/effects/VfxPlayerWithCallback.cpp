/*
 * Plays a particle system and asks for continuous rendering while it runs. The request is made in
 * Play but released by the system's stopped event, not by Stop, so both ways of ending are
 * covered.
 */
#include "core/effects/VfxPlayerWithCallback.h"

#include "contracts/device/IOnDemandRendering.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Tolva::Core {

void VfxPlayerWithCallback::SetColor(Engine::Color color) {
    for (Engine::ParticleSystem* system : coloredParticleSystems) {
        system->SetStartColor(color);
    }
}

void VfxPlayerWithCallback::Play() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // However often it is played meanwhile, the system reports one stop.
    if (!effectSystem->IsPlaying()) {
        // This must come before Play below, after which the system would already count as playing.
        // Two plays in a row thus make one request, matched by one release.
        onDemandRendering->StartAnimation();
    }
    effectSystem->Play();
}

void VfxPlayerWithCallback::Stop() {
    // Null until Awake has run, so an early Stop does nothing.
    if (effectSystem != nullptr) {
        effectSystem->Stop();
    }
}

void VfxPlayerWithCallback::Awake() {
    effectSystem = &Object().Get<Engine::ParticleSystem>();
    stopped = effectSystem->Stopped().Subscribe([this] { onDemandRendering->StopAnimation(); });
}

} // namespace Tolva::Core
