#pragma once

#include "engine/render/Renderer.h"

#include <chrono>
#include <vector>

union SDL_Event;

namespace Tolva::Engine {

struct Host;
class SingleInstance;
class Window;

/// Runs a host in a window: passes the system's events in, paces the frames, and shows those in which anything changed.
class MainLoop {
public:
    MainLoop(Host& host, Window& window, SingleInstance& instance);

    /// Returns when the window is closed, or on SIGINT or SIGTERM, once the host's Quitting has been raised.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void TakeLinks();
    void RunFrame();
    void WaitForNextFrame();

    Host& host;
    Window& window;
    SingleInstance& instance;
    Renderer renderer;
    std::vector<std::int64_t> fingers; // The system's ids of those that are down, by pointer id; -1 for a free one.
    bool needsShowing = true;
    std::chrono::steady_clock::time_point nextFrame;
};

} // namespace Tolva::Engine
