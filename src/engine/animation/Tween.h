#pragma once

#include "engine/animation/Ease.h"

#include <functional>
#include <memory>

namespace Tolva::Engine {

class Timeline;
class SequenceTimeline;

enum class LoopType {
    Restart,     ///< Every pass starts from the beginning.
    Yoyo,        ///< Every second pass runs backwards.
    Incremental, ///< Every pass goes on from where the last one ended.
};

/// A handle to a running tween, made by the functions of Tweens.h. Copies name the same tween, and dropping one does
/// not stop it. Once the tween has ended, and on a default-made handle, every operation does nothing.
///
/// A tween plays from the next animation phase and reads its start value when its delay is over. It ends when it
/// completes, when it is killed, or when its target is destroyed.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    /// A sequence has no ease of its own: its steps have theirs.
    Tween SetEase(Ease ease) const;
    /// The delay comes once, before the first pass.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    /// Runs on unscaled time instead of game time.
    Tween SetUnscaledTime() const;
    /// Multiplies the time that this tween alone sees; 0 freezes it.
    Tween SetTimeScale(float scale) const;

    /// Runs when the delay is over, before the start value is read.
    Tween OnStart(Callback callback) const;
    /// Runs when the last pass has reached its end.
    Tween OnComplete(Callback callback) const;
    /// Runs exactly once, however the tween ends; after OnComplete when it completes.
    Tween OnKill(Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Ends the tween where it stands.
    void Kill() const;
    /// Jumps to the end, with all callbacks. A tween that loops for ever has no end and is only killed.
    void Complete() const;

    /// True until the tween has ended, paused or not.
    bool IsActive() const;
    bool IsPlaying() const;

protected:
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class Sequence;

    std::weak_ptr<Timeline> timeline;
};

/// Tweens, pauses and calls on one timeline. Time left over from one step carries into the next.
/// A tween is added before it has played, fully set up and with a finite length; from then on the sequence drives it.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Plays after everything added so far.
    Sequence Append(const Tween& tween) const;
    /// Starts together with the step appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;

private:
    std::shared_ptr<SequenceTimeline> LockSequence() const;
};

} // namespace Tolva::Engine
