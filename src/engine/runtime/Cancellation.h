#pragma once

#include "engine/runtime/Task.h"

#include <memory>
#include <stdexcept>

namespace Tolva::Engine {

/// Ends a wait whose token was cancelled.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

/// The listening side of a CancellationSource. A default token is never cancelled. Main thread only.
class CancellationToken {
public:
    bool IsCancellationRequested() const { return state->canceled; }
    void ThrowIfCancellationRequested() const;
    /// Raised once, inside the source's Cancel.
    const Event<>& Canceled() const { return state->event; }

private:
    friend class CancellationSource;

    struct State {
        bool canceled = false;
        Event<> event;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// Asks the holders of its token to stop. To merely end a task of one's own, a TaskScope is simpler.
class CancellationSource {
public:
    CancellationToken Token() const { return token; }
    void Cancel();

private:
    CancellationToken token;
};

namespace Detail {

template <typename T>
Task<> Relay(Task<T> task, CompletionSource<T> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome.SetResult();
        } else {
            T result = co_await task;
            outcome.SetResult(std::move(result));
        }
    } catch (...) {
        outcome.SetException(std::current_exception());
    }
}

/// Throws OperationCanceled when the token is cancelled.
Task<> FailWhenCanceled(CancellationToken token);
Task<> RelayFailure(Task<> task, std::function<void(std::exception_ptr)> fail);

/// Gives the task's outcome, unless the interruption fails first.
template <typename T>
Task<T> Interruptible(Task<T> task, Task<> interruption) {
    const CompletionSource<T> outcome;
    const Task<> relay = Relay(std::move(task), outcome);
    const Task<> watch =
        RelayFailure(std::move(interruption), [outcome](std::exception_ptr error) { outcome.SetException(error); });
    auto first = outcome.Wait();
    co_return co_await first;
}

} // namespace Detail

/// Gives the task's outcome, or ends the task and throws OperationCanceled as soon as the token is cancelled.
template <typename T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    return Detail::Interruptible(std::move(task), Detail::FailWhenCanceled(std::move(token)));
}

} // namespace Tolva::Engine
