/*
 * Passes play and stop on to a particle system held by reference, which must outlive this
 * component.
 */
#include "core/effects/VfxPlayer.h"

#include "engine/animation/ParticleSystem.h"

namespace Tolva::Core {

void VfxPlayer::PlayEffect() {
    effectParticleSystem.Play();
}

void VfxPlayer::StopEffect() {
    effectParticleSystem.Stop();
}

} // namespace Tolva::Core
