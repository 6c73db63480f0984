/*
 * Plays the particles and, beside them, a sequence that grows and shrinks the target.
 */
#include "gameplay/board/ground/VfxExplosionPlayer.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"

namespace Tolva::Gameplay {

void VfxExplosionPlayer::PlayEffect() {
    VfxPlayer::PlayEffect();
    // Ends an unfinished run, so that two sequences don't scale the target at once.
    sequence.Kill();
    // Keeps the target hidden through the delay as well.
    target.SetLocalScale(0);
    sequence = Engine::Tweens::NewSequence(Object())
                   .Append(Engine::Tweens::Scale(target, tunables.endScale, tunables.duration))
                   .AppendInterval(tunables.showTime)
                   .Append(Engine::Tweens::Scale(target, 0.0f, tunables.duration))
                   .SetDelay(tunables.delay);
}

void VfxExplosionPlayer::StopEffect() {
    VfxPlayer::StopEffect();
    sequence.Kill();
}

} // namespace Tolva::Gameplay
