#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tolva::Engine {

/// A few threads for short jobs such as parsing, rasterising and writing a file; never for waiting on the network.
/// They start with the first job. Jobs may run side by side, and all are finished before the pool ends.
class WorkerPool {
public:
    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    void Run(std::function<void()> job);
    /// Blocks until no job is queued or running.
    void WaitUntilIdle();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    int unfinished = 0;
    bool ending = false;
    std::vector<std::jthread> threads;
};

} // namespace Tolva::Engine
