/*
 * Drives a frame in a fixed order: time moves on, posted callbacks run, then each phase is raised.
 * The newest runtime is the current one, and it puts the previous one back when it ends, so nested
 * runtimes must end in reverse order.
 */
#include "engine/runtime/Runtime.h"

#include "engine/runtime/WorkerPool.h"

#include <stdexcept>
#include <utility>

namespace Tolva::Engine {

namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(const ITimeSource& time, std::uint64_t seed, WorkerMode workerMode)
    : clock(time), seeds(seed), workerMode(workerMode), workers(std::make_unique<WorkerPool>()),
      previous(std::exchange(current, this)) {}

Runtime::~Runtime() {
    workers.reset();
    // Closed after the pool is reset, so callbacks posted up to then are dropped too, while
    // Current still finds this runtime.
    dispatcher.Close();
    current = previous;
}

Runtime& Runtime::Current() {
    if (current == nullptr) {
        throw std::logic_error("no application is running");
    }
    return *current;
}

void Runtime::RunFrame() {
    if (workerMode == WorkerMode::Lockstep) {
        // Done before RunPosted, so that whatever finished jobs have posted arrives in this frame.
        workers->WaitUntilIdle();
    }
    clock.Tick();
    pacing.BeginFrame();
    dispatcher.RunPosted();
    for (Event<>& phase : phases) {
        phase.RaiseGuarded();
    }
}

} // namespace Tolva::Engine
