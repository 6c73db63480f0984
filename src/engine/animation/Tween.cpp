/*
 * Forwards calls on a handle to the timeline behind it. The handle holds a weak pointer, so
 * operations first go through Lock, and the shared pointer they get keeps the timeline alive while
 * callbacks run. Setters change the timeline's settings and return a copy of the handle for
 * chaining. Sequence calls also check that the timeline really is a sequence, and do nothing if
 * not.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Timeline.h"

#include <cmath>
#include <stdexcept>

namespace Tolva::Engine {

std::shared_ptr<Timeline> Tween::Lock() const {
    auto live = timeline.lock();
    // A killed timeline counts as gone even while something else still owns it.
    return live && !live->IsKilled() ? live : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto live = Lock()) {
        live->Settings().ease = std::move(ease);
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto live = Lock()) {
        live->Settings().delay = seconds;
    }
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    // Checked before Lock, so a bad count such as 0 throws even on a tween that has ended.
    if (passes < 1 && passes != FOREVER) {
        throw std::invalid_argument("A tween needs at least one pass");
    }
    if (const auto live = Lock()) {
        live->Settings().passes = passes;
        live->Settings().loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaledTime() const {
    if (const auto live = Lock()) {
        live->Settings().usesUnscaledTime = true;
    }
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    if (const auto live = Lock()) {
        live->Settings().timeScale = scale;
    }
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (const auto live = Lock()) {
        live->Settings().onStart = std::move(callback);
    }
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto live = Lock()) {
        live->Settings().onComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    if (const auto live = Lock()) {
        live->Settings().onKill = std::move(callback);
    }
    return *this;
}

Tween Tween::Pause() const {
    if (const auto live = Lock()) {
        live->Settings().isPaused = true;
    }
    return *this;
}

Tween Tween::Play() const {
    if (const auto live = Lock()) {
        live->Settings().isPaused = false;
    }
    return *this;
}

void Tween::Kill() const {
    if (const auto live = Lock()) {
        live->Kill();
    }
}

void Tween::Complete() const {
    if (const auto live = Lock()) {
        if (std::isfinite(live->TotalLength())) {
            live->Seek(live->TotalLength());
        }
        // Seek already kills a free tween at its end, which makes this a no-op; a nested or
        // endless one is ended here.
        live->Kill();
    }
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto live = Lock();
    // Looks only at the pause flag, so a tween still in its delay or with a time scale of 0 counts
    // as playing.
    return live && !live->Settings().isPaused;
}

std::shared_ptr<SequenceTimeline> Sequence::LockSequence() const {
    return std::dynamic_pointer_cast<SequenceTimeline>(Lock());
}

Sequence Sequence::Append(const Tween& tween) const {
    // The IsActive test keeps a null pointer from reaching the sequence; an ended tween is
    // skipped.
    if (const auto sequence = LockSequence(); sequence && tween.IsActive()) {
        sequence->Append(tween.Lock());
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto sequence = LockSequence(); sequence && tween.IsActive()) {
        sequence->Join(tween.Lock());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = LockSequence()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    if (const auto sequence = LockSequence()) {
        // The call takes no time: in a sequence of 2 s it sits at 2, and so does the next step
        // appended.
        sequence->Append(sequence->MakeCall(std::move(callback)));
    }
    return *this;
}

} // namespace Tolva::Engine
