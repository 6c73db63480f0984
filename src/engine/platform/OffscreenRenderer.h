#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace Tolva::Engine {

/// A renderer that needs no display, for screenshots, tests and benchmarks. Only one may exist at a time.
struct OffscreenRenderer {
    /// The size of the unseen window matters only to `Renderer::Present`.
    explicit OffscreenRenderer(Window::Offscreen offscreen = {}) : window(offscreen) {}

    /// The world as it stands, drawn afresh.
    Bitmap Capture(World& world) {
        renderer.Draw(world, Renderer::Redraw::Everything);
        return renderer.ReadPixels();
    }

    Window window;
    Renderer renderer;
};

} // namespace Tolva::Engine
