/*
 * Sets up an OpenGL ES 3.0 context without a display, in the order that SDL needs: video,
 * attributes, window, context. Each step throws on failure, with SDL's own message.
 */
#include "engine/render/OffscreenContext.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Tolva::Engine {
namespace {

void Require(bool hasSucceeded) {
    if (!hasSucceeded) {
        throw std::runtime_error(fmt::format("Cannot draw without a display: {}", SDL_GetError()));
    }
}

} // namespace

OffscreenContext::OffscreenContext(glm::ivec2 windowPixels) {
    // Keeps SDL from taking over the interrupt and terminate signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Require(SDL_VideoInit("offscreen") == 0);
    // Handed to its owner at once, so that a later throw still shuts video down.
    video = {nullptr, [](void*) { SDL_VideoQuit(); }};

    // Attributes count only if set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* const madeWindow = SDL_CreateWindow("", 0, 0, windowPixels.x, windowPixels.y, SDL_WINDOW_OPENGL);
    Require(madeWindow != nullptr);
    window = {madeWindow, SDL_DestroyWindow};
    void* const madeContext = SDL_GL_CreateContext(madeWindow);
    Require(madeContext != nullptr);
    context = {madeContext, SDL_GL_DeleteContext};
}

} // namespace Tolva::Engine
