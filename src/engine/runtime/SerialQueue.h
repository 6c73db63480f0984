#pragma once

#include <functional>
#include <memory>

namespace Tolva::Engine {

class WorkerPool;

/// Runs jobs on the worker threads one at a time, in the order given. Queued jobs still run after the queue has gone.
class SerialQueue {
public:
    explicit SerialQueue(WorkerPool& workers);

    void Run(std::function<void()> job);

private:
    struct State;

    WorkerPool& workers;
    std::shared_ptr<State> state;
};

} // namespace Tolva::Engine
