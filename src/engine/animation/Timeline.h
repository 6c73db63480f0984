#pragma once

#include "engine/animation/Tweens.h"
#include "engine/runtime/Event.h"

#include <memory>
#include <vector>

namespace Tolva::Engine {

/// The state behind a Tween handle: a delay, then passes over something that can be set to any moment.
/// Private to this folder. Whoever calls it holds a `shared_ptr`, since any callback may end it.
class Timeline {
public:
    struct Options {
        Ease ease;
        float delay = 0;
        int passes = 1;
        LoopType loopType = LoopType::Restart;
        bool usesUnscaledTime = false;
        float timeScale = 1;
        bool isPaused = false;
        Tween::Callback onStart;
        Tween::Callback onComplete;
        Tween::Callback onKill;
    };

    explicit Timeline(TweenTarget target) : target(target) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    virtual ~Timeline() = default;

    Options& Settings() { return options; }
    bool BelongsTo(TweenTarget owner) const;
    void DieWith(Subscription targetDestroyed) { lifelines += std::move(targetDestroyed); }

    bool IsKilled() const { return isKilled; }
    bool HasStarted() const { return hasStarted; }
    bool IsNested() const { return isNested; }
    void Nest() { isNested = true; }

    double Elapsed() const { return elapsed; }
    /// With the delay and every pass; infinite for an endless loop.
    double TotalLength() const;

    /// Goes to a moment counted from the start of the delay. Callbacks run only on the way forwards.
    void Seek(double time);
    /// Starts over from wherever the target now is.
    void Rebase();
    void Kill();

protected:
    TweenTarget Target() const { return target; }

    virtual double PassLength() const = 0;
    virtual void BeginPasses(bool again) = 0;
    virtual void Show(double timeInPass) = 0;
    /// Returns to the start of the pass.
    virtual void Rewind() = 0;
    virtual void OnKilled() {}

private:
    enum class Position { Before, Within, After };

    void ShowPasses(double time, bool isLastMoment);
    void Run(Tween::Callback callback) const;

    Options options;
    TweenTarget target;
    Subscriptions lifelines;
    double elapsed = 0;
    long pass = 0;
    bool hasStarted = false;
    bool wasRebased = false;
    Position position = Position::Before;
    bool isKilled = false;
    bool isNested = false;
};

/// Eases one property.
class PropertyTimeline final : public Timeline {
public:
    PropertyTimeline(TweenTarget target, std::unique_ptr<TweenedProperty> property, float duration);

private:
    double PassLength() const override { return duration; }
    void BeginPasses(bool again) override;
    void Show(double timeInPass) override;
    void Rewind() override { property->Apply(0); }

    std::unique_ptr<TweenedProperty> property;
    double duration;
};

/// Drives other timelines, each from its own moment on.
class SequenceTimeline final : public Timeline {
public:
    using Timeline::Timeline;

    void Append(std::shared_ptr<Timeline> step);
    void Join(std::shared_ptr<Timeline> step) { Insert(lastAppendTime, std::move(step)); }
    void AppendInterval(double seconds);
    /// A step that takes no time and only runs the callback.
    std::shared_ptr<Timeline> MakeCall(Tween::Callback callback) const;

private:
    struct Step {
        double time;
        std::shared_ptr<Timeline> timeline;
    };

    void Insert(double time, std::shared_ptr<Timeline> step);
    double PassLength() const override { return length; }
    void BeginPasses(bool again) override;
    void Show(double timeInPass) override;
    void Rewind() override;
    void OnKilled() override;

    std::vector<Step> steps; // By time.
    double length = 0;
    double lastAppendTime = 0;
    double shownTime = 0;
};

} // namespace Tolva::Engine
