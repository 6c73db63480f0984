#pragma once

#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Task.h"

#include <functional>
#include <stdexcept>
#include <type_traits>

/// What a task can wait for on the running application's frame loop. All resume in the frame's Tasks phase, after the
/// components' updates, except RunOnWorker, which resumes when the next frame begins.
namespace Tolva::Engine {

Task<> NextFrame();

/// Finishes in the first later frame by which that much time has passed.
Task<> Delay(double seconds, TimeKind kind = TimeKind::Game);

/// Asks at once, then once a frame.
Task<> WaitUntil(std::function<bool()> condition);
Task<> WaitWhile(std::function<bool()> condition);

/// Calls back in the next frame, or after a delay: `tasks.Start(After(2.0, [this] { ... }))`.
Task<> After(double seconds, std::function<void()> callback, TimeKind kind = TimeKind::Game);

/// Ends a wait whose time limit has passed.
class TimedOut : public std::runtime_error {
public:
    TimedOut() : std::runtime_error("The operation has timed out.") {}
};

namespace Detail {

/// Runs `work` on a worker thread, then `done` on the main thread with the exception that it threw, if any.
void RunOnWorker(std::function<void()> work, std::function<void(std::exception_ptr)> done);

} // namespace Detail

/// Gives the task's outcome, or ends the task and throws TimedOut when the time is up.
template <typename T>
Task<T> WithTimeLimit(Task<T> task, double seconds, TimeKind kind = TimeKind::Game) {
    return Detail::Interruptible(std::move(task), After(
                                                      seconds, [] { throw TimedOut(); }, kind));
}

/// Runs short work on a worker thread and gives its outcome back on the main thread.
/// The work goes on when the task is dropped, so it must own what it uses: capture by value, and never `this`.
template <typename Work, typename T = std::invoke_result_t<Work>>
Task<T> RunOnWorker(Work work) {
    const auto result = std::make_shared<std::optional<Detail::Stored<T>>>();
    const CompletionSource<T> outcome;
    Detail::RunOnWorker(
        [result, work = std::move(work)]() mutable {
            if constexpr (std::is_void_v<T>) {
                work();
                result->emplace();
            } else {
                result->emplace(work());
            }
        },
        [result, outcome](std::exception_ptr error) {
            if (error) {
                outcome.SetException(std::move(error));
            } else {
                outcome.SetResult(std::move(*result).value());
            }
        });
    return outcome.Wait();
}

} // namespace Tolva::Engine
