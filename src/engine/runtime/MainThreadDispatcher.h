#pragma once

#include <functional>
#include <memory>

namespace Tolva::Engine {

/// Carries callbacks from any thread to the start of the next frame, in the order posted.
/// Copies share one queue. Another thread keeps a copy, which stays safe to use after the application has ended.
class MainThreadDispatcher {
public:
    MainThreadDispatcher();

    /// The callback must check that what it uses is still alive: see Lifetime.h.
    void Post(std::function<void()> callback) const;

    /// Called by the runtime. Callbacks posted meanwhile wait for the next call.
    void RunPosted();
    /// Called by the runtime when it ends: what is or will be posted is dropped.
    void Close();

private:
    struct Queue;
    std::shared_ptr<Queue> queue;
};

} // namespace Tolva::Engine
