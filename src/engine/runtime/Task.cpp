/*
 * Implements the life of a coroutine: it suspends, resumes, finishes, and is destroyed by its
 * owner or, if it was running when dropped, at its next wait. A finished task resumes its waiter
 * directly, or else retires from its scope. Event waits check their condition at each raise, and
 * all other waits rest on them.
 */
#include "engine/runtime/Task.h"

#include <algorithm>

namespace Tolva::Engine {

namespace Detail {

bool PromiseBase::Suspend() {
    running = false;
    if (abandoned) {
        // This frees the promise as well, so after a false result the caller must touch neither it
        // nor anything in the coroutine's frame.
        coroutine.destroy();
        return false;
    }
    return true;
}

void PromiseBase::Resume() {
    running = true;
    coroutine.resume();
}

void PromiseBase::Finish() noexcept {
    finished = true;
    // An abandoned task has nobody left to read its error, so it is logged before the promise
    // goes.
    if (abandoned && error) {
        ErrorLog::Exception(error);
    }
    if (!Suspend()) {
        return;
    }
    if (awaiting != nullptr) {
        // The waiter may drop this task while it runs, so nothing here may use the promise
        // afterwards.
        awaiting->Resume();
    } else if (scope != nullptr) {
        scope->Retire(*this);
    }
}

void PromiseBase::Abandon() noexcept {
    if (running) {
        abandoned = true;
    } else {
        coroutine.destroy();
    }
}

} // namespace Detail

namespace {

class EventAwaiter {
public:
    EventAwaiter(const Event<>& event, std::function<bool()> condition)
        : event(event), condition(std::move(condition)) {}

    bool await_ready() const { return false; }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        // Subscribes only if the task survived, as this awaiter lives in its frame.
        if (waiter.promise().Suspend()) {
            subscription = event.Subscribe([this, &promise = waiter.promise()] { Check(promise); });
        }
    }

    void await_resume() const {
        if (error) {
            std::rethrow_exception(error);
        }
    }

private:
    void Check(Detail::PromiseBase& promise) {
        // Stays true when the condition throws, so the wait ends and await_resume rethrows the
        // error.
        bool isOver = true;
        promise.running = true; // The condition is foreign code, and may end this very task.
        try {
            isOver = !condition || condition();
        } catch (...) {
            error = std::current_exception();
        }
        // Suspend must come first: if the condition ended the task, the subscription went with it.
        if (promise.Suspend() && isOver) {
            subscription.Disconnect();
            promise.Resume();
        }
    }

    const Event<>& event;
    std::function<bool()> condition;
    std::exception_ptr error;
    Subscription subscription;
};

} // namespace

void TaskScope::Cancel() {
    // The list is emptied before the tasks are destroyed, so code that runs as they end finds a
    // consistent scope.
    std::exchange(tasks, {}).clear();
}

void TaskScope::Close() {
    closed = true;
    Cancel();
}

void TaskScope::Adopt(Detail::Coroutine task) {
    // A task starts before it is handed over, so it may have failed already, with no scope set to
    // report it. A task not kept below is dropped on return.
    if (task->error) {
        ErrorLog::Exception(task->error);
    }
    if (!task->finished && !closed) {
        task->scope = this;
        tasks.push_back(std::move(task));
    }
}

void TaskScope::Retire(Detail::PromiseBase& task) {
    if (task.error) {
        ErrorLog::Exception(task.error);
    }
    // It is missing when Cancel has taken the list and the end of an earlier task made this one finish.
    const auto place = std::ranges::find(tasks, &task, &Detail::Coroutine::get);
    if (place != tasks.end()) {
        // Moved out first, so the coroutine is destroyed only after the list has been mended.
        const Detail::Coroutine retired = std::move(*place);
        tasks.erase(place);
    }
}

Task<> WaitFor(const Event<>& event, std::function<bool()> condition) {
    EventAwaiter awaiter(event, std::move(condition));
    co_await awaiter;
}

Task<> CompletedTask() {
    co_return;
}

} // namespace Tolva::Engine
