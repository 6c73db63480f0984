#pragma once

#include "engine/runtime/Event.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Tolva::Engine {

class TaskScope;

namespace Detail {

/// How a task's result is stored: `void` becomes an empty value.
template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// What the coroutine of every task keeps, whatever its result.
struct PromiseBase {
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { promise.Finish(); }
        void await_resume() const noexcept {}
        PromiseBase& promise;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    /// Called at each wait. False when the task was abandoned while it ran; it has then been destroyed.
    bool Suspend();
    void Resume();
    void Finish() noexcept;
    /// Destroys the coroutine now, or at its next wait if it is running.
    void Abandon() noexcept;

    std::coroutine_handle<> coroutine;
    PromiseBase* awaiting = nullptr;
    TaskScope* scope = nullptr;
    std::exception_ptr error;
    bool running = true;
    bool finished = false;
    bool abandoned = false;
};

struct Abandon {
    void operator()(PromiseBase* promise) const noexcept { promise->Abandon(); }
};

using Coroutine = std::unique_ptr<PromiseBase, Abandon>;

template <typename T>
struct Promise : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
};

} // namespace Detail

/// A coroutine of the main thread. It starts at once and runs until its first real wait.
///
/// The task owns the coroutine: dropping it ends the coroutine where it waits, along with whatever it awaits. Either
/// `co_await` it, once, or hand it to a TaskScope. Take parameters by value. Waits.h has the things to wait for.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    bool IsFinished() const { return coroutine->finished; }

    /// Takes a finished task's result, or throws its exception.
    T Result() {
        if (coroutine->error) {
            std::rethrow_exception(coroutine->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(static_cast<promise_type&>(*coroutine).value).value();
        }
    }

    struct Awaiter {
        bool await_ready() const { return task.IsFinished(); }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) const {
            if (waiter.promise().Suspend()) {
                task.coroutine->awaiting = &waiter.promise();
            }
        }
        T await_resume() const { return task.Result(); }
        Task& task;
    };

    Awaiter operator co_await() { return {*this}; }

private:
    friend class TaskScope;

    explicit Task(promise_type& promise) : coroutine(&promise) {}

    Detail::Coroutine coroutine;
};

/// Owns the tasks that nobody awaits, and ends them when it ends. Make it the last member of its owner.
/// An exception that escapes one of them goes to the error log.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { Close(); }

    /// Takes a task over; its result is dropped.
    template <typename T>
    void Start(Task<T> task) {
        Adopt(std::move(task.coroutine));
    }

    /// Ends every task. One that is running right now ends at its next wait.
    void Cancel();
    /// Cancels, and from now on ends each new task at its first wait.
    void Close();
    bool IsEmpty() const { return tasks.empty(); }

private:
    friend struct Detail::PromiseBase;

    void Adopt(Detail::Coroutine task);
    void Retire(Detail::PromiseBase& task);

    std::vector<Detail::Coroutine> tasks;
    bool closed = false;
};

/// Finishes at the next raise of the event at which the condition, if there is one, holds.
/// Every other wait is built on this one. An exception from the condition fails the task.
Task<> WaitFor(const Event<>& event, std::function<bool()> condition = {});

/// A task that has already finished.
Task<> CompletedTask();

template <typename T>
Task<T> CompletedTask(T value) {
    co_return std::move(value);
}

/// Turns a callback into a task. Copies share one outcome, so a callback captures the source by value.
/// The first outcome holds, and the waiters resume inside the call that sets it. Main thread only.
template <typename T = void>
class CompletionSource {
public:
    /// False, and no effect, when an outcome was already set.
    bool SetResult(Detail::Stored<T> value = {}) const { return Complete(std::move(value), nullptr); }
    bool SetException(std::exception_ptr error) const { return Complete(std::nullopt, std::move(error)); }
    bool IsCompleted() const { return state->value || state->error; }

    /// Any number of callers may wait, before or after the outcome is set; each gets a copy of it.
    Task<T> Wait() const { return WaitOn(state); }

private:
    struct State {
        std::optional<Detail::Stored<T>> value;
        std::exception_ptr error;
        Event<> completed;
    };

    bool Complete(std::optional<Detail::Stored<T>> value, std::exception_ptr error) const {
        if (IsCompleted()) {
            return false;
        }
        const auto kept = state;
        kept->value = std::move(value);
        kept->error = std::move(error);
        kept->completed.Raise();
        return true;
    }

    static Task<T> WaitOn(std::shared_ptr<State> shared) {
        if (!shared->value && !shared->error) {
            auto completed = WaitFor(shared->completed);
            co_await completed;
        }
        if (shared->error) {
            std::rethrow_exception(shared->error);
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            co_return *shared->value;
        } else if constexpr (!std::is_void_v<T>) {
            co_return std::move(*shared->value); // A value that cannot be copied has one waiter.
        }
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Tolva::Engine
