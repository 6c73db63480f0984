#pragma once

#include "engine/runtime/Clock.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/FramePacing.h"
#include "engine/runtime/Lifecycle.h"
#include "engine/runtime/MainThreadDispatcher.h"
#include "engine/runtime/Random.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Tolva::Engine {

class WorkerPool;

/// The parts of a frame, in order. The dispatcher's callbacks run before the first.
enum class Phase {
    Scenes,     ///< Scenes load and unload.
    Input,      ///< The UI takes the frame's pointer and text events.
    Update,     ///< New components start, then all update.
    Tasks,      ///< Waiting tasks resume.
    Animation,  ///< Tweens, clips and particles advance.
    LateUpdate, ///< Components that follow something catch up.
    Layout,     ///< The UI lays itself out.
    EndOfFrame  ///< Destroyed objects are freed. What is left is what gets drawn.
};

/// The heart of a running application: its clocks, its frame and its threads. It needs no window.
class Runtime {
public:
    /// With `Lockstep` each frame first waits for the worker threads, so that a virtual clock cannot outrun
    /// them and a run can be repeated.
    enum class WorkerMode { Free, Lockstep };

    Runtime(const ITimeSource& time, std::uint64_t seed, WorkerMode workerMode);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// The runtime of the running application, for the waits of tasks. Throws std::logic_error when there is none.
    static Runtime& Current();

    /// Runs the logic of one frame. An exception from a handler goes to the error log, and the frame goes on.
    void RunFrame();
    const Event<>& On(Phase phase) const { return phases.at(static_cast<std::size_t>(phase)); }

    Clock& GetClock() { return clock; }
    const Clock& GetClock() const { return clock; }
    FramePacing& Pacing() { return pacing; }
    Lifecycle& GetLifecycle() { return lifecycle; }
    SeedSource& Seeds() { return seeds; }
    const MainThreadDispatcher& Dispatcher() const { return dispatcher; }
    WorkerPool& Workers() { return *workers; }
    bool IsLockstep() const { return workerMode == WorkerMode::Lockstep; }

private:
    Clock clock;
    FramePacing pacing{clock};
    Lifecycle lifecycle;
    SeedSource seeds;
    MainThreadDispatcher dispatcher;
    WorkerMode workerMode;
    std::unique_ptr<WorkerPool> workers;
    std::array<Event<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> phases;
    Runtime* previous;
};

} // namespace Tolva::Engine
