/*
 * Runs jobs from one locked list on up to two threads, started as the first jobs arrive. A count
 * of unfinished jobs tells WaitUntilIdle when both the list and the threads are done.
 */
#include "engine/runtime/WorkerPool.h"

#include "engine/runtime/ErrorLog.h"

namespace Tolva::Engine {

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(mutex);
        ending = true;
    }
    changed.notify_all();
}

void WorkerPool::Run(std::function<void()> job) {
    static constexpr std::size_t THREAD_COUNT = 2;
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    ++unfinished;
    if (threads.size() < THREAD_COUNT) {
        threads.emplace_back([this] { Work(); });
    }
    // Workers and WaitUntilIdle share this condition variable, so waking just one thread could
    // wake the wrong one.
    changed.notify_all();
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return ending || !jobs.empty(); });
        // Empty here means the pool is ending; jobs still queued at that point are run first.
        if (jobs.empty()) {
            return;
        }
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        Guarded(job);
        // Releases the captures before the job counts as finished, and outside the lock, so their
        // destructors may call Run.
        job = nullptr;
        lock.lock();
        --unfinished;
        changed.notify_all();
    }
}

} // namespace Tolva::Engine
