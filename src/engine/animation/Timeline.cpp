/*
 * Maps a moment in time to the state of a property or of a whole sequence. Seek deals with delay,
 * start, completion and kill, ShowPasses picks the pass and the time within it, and the virtual
 * Show applies that time. A sequence's Show calls Seek on its steps in their own local time, so
 * sequences nest by recursion. Callbacks run in the middle of this and may kill the timeline,
 * which is why isKilled is tested again along the way.
 */
#include "engine/animation/Timeline.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace Tolva::Engine {
namespace {

/// Sums of frame times miss a round duration by a little; that must not cost a frame.
constexpr double TIME_TOLERANCE = 1e-5;

} // namespace

bool Timeline::BelongsTo(TweenTarget owner) const {
    // An owner without a part matches all tweens on its object.
    return target.object == owner.object && (owner.part == nullptr || owner.part == target.part);
}

double Timeline::TotalLength() const {
    if (options.passes == Tween::FOREVER) {
        return std::numeric_limits<double>::infinity();
    }
    return options.delay + PassLength() * options.passes;
}

void Timeline::Seek(double time) {
    if (isKilled) {
        return;
    }
    if (target.component != nullptr && target.component->IsDestroyed()) {
        Kill();
        return;
    }
    elapsed = time;
    if (time + TIME_TOLERANCE < options.delay) {
        // Rewinds once, on the way back from a later position; a timeline that has not started has
        // no start value to return to.
        if (std::exchange(position, Position::Before) != Position::Before) {
            pass = 0;
            Rewind();
        }
        return;
    }

    const bool hasEnded = time + TIME_TOLERANCE >= TotalLength();
    // A finished step keeps being sought while its sequence plays on; this keeps onComplete from
    // running again.
    if (hasEnded && position == Position::After) {
        return;
    }
    position = hasEnded ? Position::After : Position::Within;
    if (!std::exchange(hasStarted, true)) {
        Run(options.onStart);
        if (isKilled) {
            return;
        }
        // Comes after onStart, so the start value includes what that callback changed.
        BeginPasses(wasRebased);
    }
    ShowPasses(std::max(time - options.delay, 0.0), hasEnded);
    if (hasEnded) {
        Run(options.onComplete);
        // A nested step must survive its end, since its sequence may loop or run back over it; it
        // dies with the sequence.
        if (!isNested) {
            Kill();
        }
    }
}

void Timeline::ShowPasses(double time, bool isLastMoment) {
    const double length = PassLength();
    long wanted = length > 0 ? static_cast<long>(time / length) : 0;
    if (options.passes != Tween::FOREVER) {
        // With 3 passes of 2 s, time 6 would give pass 3; the last valid one is 2, shown at its
        // end.
        wanted = isLastMoment ? options.passes - 1 : std::min<long>(wanted, options.passes - 1);
    }
    const auto show = [&](double timeInPass) {
        const bool isBackwards = options.loopType == LoopType::Yoyo && pass % 2 == 1;
        Show(isBackwards ? length - timeInPass : timeInPass);
    };

    // Passes skipped by a long frame are still shown to their end, so no step in them is missed.
    // From pass 0 with length 1, time 2.5 ends passes 0 and 1, then shows pass 2 at 0.5.
    for (pass = std::min(pass, wanted); pass < wanted; ++pass) {
        show(length);
        if (isKilled) {
            return;
        }
        if (options.loopType == LoopType::Restart) {
            Rewind();
        } else if (options.loopType == LoopType::Incremental) {
            BeginPasses(true);
        }
    }
    show(isLastMoment ? length : std::clamp(time - length * static_cast<double>(pass), 0.0, length));
}

void Timeline::Rebase() {
    // Remembers an earlier start, so that the next one uses BeginAgain; a step that had not
    // started still gets Begin.
    wasRebased = wasRebased || hasStarted;
    hasStarted = false;
    position = Position::Before;
    pass = 0;
}

void Timeline::Kill() {
    // Set first, so a Kill from within a callback returns here and onKill runs once.
    if (std::exchange(isKilled, true)) {
        return;
    }
    lifelines.Clear();
    OnKilled();
    options.onStart = nullptr;
    options.onComplete = nullptr;
    Run(std::exchange(options.onKill, nullptr));
}

// Takes a copy, because a callback may kill its own tween and so drop the original.
void Timeline::Run(Tween::Callback callback) const {
    if (callback) {
        Guarded(callback);
    }
}

PropertyTimeline::PropertyTimeline(TweenTarget target, std::unique_ptr<TweenedProperty> property, float duration)
    : Timeline(target), property(std::move(property)), duration(std::max(duration, 0.0f)) {}

void PropertyTimeline::BeginPasses(bool again) {
    if (again) {
        property->BeginAgain();
    } else {
        property->Begin();
    }
}

void PropertyTimeline::Show(double timeInPass) {
    property->Apply(Settings().ease(duration > 0 ? static_cast<float>(timeInPass / duration) : 1));
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> step) {
    lastAppendTime = length;
    Insert(length, std::move(step));
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> step) {
    if (HasStarted() || step->HasStarted() || step->IsNested() || step.get() == this) {
        throw std::logic_error("A sequence takes only tweens that are free, and only before either has played");
    }
    if (std::isinf(step->TotalLength())) {
        throw std::invalid_argument("A sequence cannot hold an endless loop");
    }
    step->Nest();
    // A joined step may outlast the appended one: 2 s and 3 s from time 0 make the length 3, where
    // the next Append begins.
    length = std::max(length, time + step->TotalLength());
    steps.push_back({time, std::move(step)});
}

void SequenceTimeline::AppendInterval(double seconds) {
    lastAppendTime = length;
    length += std::max(seconds, 0.0);
}

std::shared_ptr<Timeline> SequenceTimeline::MakeCall(Tween::Callback callback) const {
    // An empty sequence has length 0, so it completes, and runs the callback, as soon as time
    // reaches it.
    auto call = std::make_shared<SequenceTimeline>(Target());
    call->Settings().onComplete = std::move(callback);
    return call;
}

void SequenceTimeline::BeginPasses(bool again) {
    shownTime = 0;
    if (again) {
        for (const Step& step : steps) {
            step.timeline->Rebase();
        }
    }
}

void SequenceTimeline::Show(double timeInPass) {
    // Steps are visited in the order in which time meets them, so that of two on one property the right one wins.
    const auto seek = [&](const Step& step) { step.timeline->Seek(timeInPass - step.time); };
    const double previousTime = std::exchange(shownTime, timeInPass);
    if (timeInPass >= previousTime) {
        std::ranges::for_each(steps, seek);
    } else {
        std::ranges::for_each(steps | std::views::reverse, seek);
    }
}

void SequenceTimeline::Rewind() {
    // Any time below 0 lies before every step, even one at 0 without delay, which a time of 0
    // would start.
    Show(-1);
}

void SequenceTimeline::OnKilled() {
    for (const Step& step : steps) {
        step.timeline->Kill();
    }
}

} // namespace Tolva::Engine
