#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Tolva::Engine::Gl {

/// The order in which the driver keeps the channels of textures and targets. Shaders see no difference.
///
/// Mesa's software rasteriser has a path for upright rectangles that is about five times as fast as its general one.
/// It takes that path only where everything is BGRA and no depth buffer is attached.
class PixelFormat {
public:
    /// RGBA.
    PixelFormat() = default;
    /// What suits the current context.
    static PixelFormat Fastest();

    /// Both work on the bound texture. `Define` leaves its pixels to chance.
    void Define(glm::ivec2 size, GLint level = 0) const;
    void Upload(const Bitmap& bitmap, const PixelRegion& region, GLint level = 0) const;

private:
    GLenum layout = GL_RGBA;
};

} // namespace Tolva::Engine::Gl
