#pragma once

#include "engine/runtime/Math.h"

#include <memory>

struct SDL_Window;

namespace Tolva::Engine {

/// A current GL context that needs no display, for a `Renderer` in tools and tests. It must outlive the renderer.
class OffscreenContext {
public:
    /// `windowPixels` is the size of the unseen window that `Renderer::Present` copies to.
    /// Throws `std::runtime_error` if there is no OpenGL ES 3.
    explicit OffscreenContext(glm::ivec2 windowPixels = {16, 16});

private:
    std::shared_ptr<void> video;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<void> context;
};

} // namespace Tolva::Engine
