/*
 * Measures in real time how long whole frames take, from the game's own step to finished drawing,
 * and sums up many of them as a median and a 99th percentile.
 */
#include "driver/Driver.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/runtime/Json.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace Tolva::Tools {

double Driver::TimeFrame(Engine::Renderer::Redraw redraw) {
    // Fetched before the clock starts, so that making the renderer is not timed.
    Engine::Renderer& renderer = Gpu().renderer;
    const auto start = std::chrono::steady_clock::now();
    RunFrame();
    // When Draw returns false there is nothing to present, and the time covers the rest alone.
    if (renderer.Draw(Host().world, redraw)) {
        renderer.Present(Host().screen.Size());
        renderer.Finish();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Engine::Json Driver::Frames(int count) {
    if (count < 1) {
        throw std::runtime_error("expected at least one frame");
    }
    Engine::Renderer& renderer = Gpu().renderer;
    renderer.Draw(Host().world, Engine::Renderer::Redraw::Everything);
    renderer.Present(Host().screen.Size());
    renderer.Finish();

    std::vector<double> times;
    while (std::ssize(times) < count) {
        times.push_back(TimeFrame(Engine::Renderer::Redraw::Everything));
    }
    std::ranges::sort(times);
    // The percentile's rank is rounded up: of 200 sorted times it takes index 197, the 198th, and
    // of a single time index 0. An even count gives the upper of the two middle times as the
    // median.
    return {{"median_ms", times[times.size() / 2]}, {"p99_ms", times[(times.size() * 99 + 99) / 100 - 1]}};
}

} // namespace Tolva::Tools
