/*
 * Gives SDL surfaces and streams owning pointers, and turns a decoded surface into a `Bitmap`.
 */
#pragma once

#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace Tolva::Engine {

struct SdlImageDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlImageDeleter>;

// The stream reads `bytes` in place, so they must outlive it.
inline std::unique_ptr<SDL_RWops, SdlImageDeleter> OpenBytes(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), {}};
}

/// The pixels that a decoder has made of `what`. Throws its error if it made none.
inline Bitmap TakePixels(SdlSurface surface, std::string_view what) {
    // A failed conversion leaves `surface` null, so it ends in the same error as a failed decode.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", what, SDL_GetError()));
    }
    // Rows may be padded, so the pitch goes along with the width.
    return Bitmap::FromStraightRgba({surface->w, surface->h}, surface->pixels, surface->pitch);
}

} // namespace Tolva::Engine
