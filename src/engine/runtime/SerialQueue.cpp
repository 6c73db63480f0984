/*
 * Keeps jobs in a shared state and lets a single pool job drain them in order, which is what stops
 * two from overlapping.
 */
#include "engine/runtime/SerialQueue.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/WorkerPool.h"

#include <deque>
#include <mutex>
#include <utility>

namespace Tolva::Engine {

struct SerialQueue::State {
    void RunAll() {
        std::unique_lock lock(mutex);
        while (!jobs.empty()) {
            const std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            // Unlocked while the job runs, so that Run can add more meanwhile; the loop then picks
            // them up.
            lock.unlock();
            Guarded(job);
            lock.lock();
        }
        // Cleared under the same lock that saw the list empty, so a new job is either seen by this
        // loop or starts another.
        isRunning = false;
    }

    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    bool isRunning = false;
};

SerialQueue::SerialQueue(WorkerPool& workers) : workers(workers), state(std::make_shared<State>()) {}

void SerialQueue::Run(std::function<void()> job) {
    const std::scoped_lock lock(state->mutex);
    state->jobs.push_back(std::move(job));
    // Three quick calls hand the pool one RunAll, which runs all three.
    if (!std::exchange(state->isRunning, true)) {
        workers.Run([kept = state] { kept->RunAll(); });
    }
}

} // namespace Tolva::Engine
