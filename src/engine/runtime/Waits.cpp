/*
 * Builds the frame waits on WaitFor and the Tasks phase, so their conditions are checked once a
 * frame on the main thread. Worker jobs instead come back through the dispatcher. Starting a wait
 * needs a current runtime, except when WaitUntil finds its condition already met.
 */
#include "engine/runtime/Waits.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/WorkerPool.h"

namespace Tolva::Engine {

Task<> NextFrame() {
    // With no time to pass, only the frame count holds this back.
    return Delay(0.0);
}

Task<> Delay(double seconds, TimeKind kind) {
    // Sixty frames of a sixtieth each must make a second, whichever way the sum is rounded.
    static constexpr double TOLERANCE = 1e-6;
    const Runtime& runtime = Runtime::Current();
    const Clock& clock = runtime.GetClock();
    return WaitFor(runtime.On(Phase::Tasks),
                   [&clock, kind, frame = clock.FrameCount(), end = clock.Time(kind) + seconds - TOLERANCE] {
                       // The frame check keeps a wait begun before or during this frame's Tasks
                       // phase from ending in that same phase. The clock is held by reference and
                       // must outlive the wait.
                       return clock.FrameCount() > frame && clock.Time(kind) >= end;
                   });
}

Task<> WaitUntil(std::function<bool()> condition) {
    if (!condition()) {
        auto met = WaitFor(Runtime::Current().On(Phase::Tasks), std::move(condition));
        co_await met;
    }
}

Task<> WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

Task<> After(double seconds, std::function<void()> callback, TimeKind kind) {
    co_await Delay(seconds, kind);
    callback();
}

void Detail::RunOnWorker(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    Runtime& runtime = Runtime::Current();
    // The job takes a copy of the dispatcher rather than the runtime, so it can still post when
    // the runtime has closed the queue; the callback is then dropped.
    runtime.Workers().Run([work = std::move(work), done = std::move(done),
                           dispatcher = runtime.Dispatcher()]() mutable {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        // Both move along, so that whatever they captured is released on the main thread.
        dispatcher.Post([work = std::move(work), done = std::move(done), error = std::move(error)] { done(error); });
    });
}

} // namespace Tolva::Engine
