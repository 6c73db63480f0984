/*
 * Posted callbacks gather in a mutex-guarded list, and the frame swaps the whole list out before
 * it runs any of them.
 */
#include "engine/runtime/MainThreadDispatcher.h"

#include "engine/runtime/ErrorLog.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Tolva::Engine {

struct MainThreadDispatcher::Queue {
    std::vector<std::function<void()>> Take(bool close) {
        const std::scoped_lock lock(mutex);
        // Closing is one-way: a later Take(false) leaves the flag set.
        closed = closed || close;
        return std::exchange(callbacks, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> callbacks;
    bool closed = false;
};

MainThreadDispatcher::MainThreadDispatcher() : queue(std::make_shared<Queue>()) {}

void MainThreadDispatcher::Post(std::function<void()> callback) const {
    const std::scoped_lock lock(queue->mutex);
    if (!queue->closed) {
        queue->callbacks.push_back(std::move(callback));
    }
}

void MainThreadDispatcher::RunPosted() {
    // The lock is released once Take returns, so a callback may itself post without deadlock.
    for (const auto& callback : queue->Take(false)) {
        Guarded(callback);
    }
}

void MainThreadDispatcher::Close() {
    // The dropped callbacks are destroyed here, outside the lock.
    queue->Take(true);
}

} // namespace Tolva::Engine
