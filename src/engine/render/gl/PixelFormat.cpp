/*
 * Fixes one channel order when the format is made, then uses it both to allocate a texture level
 * and to fill it, so the two calls agree. Bitmaps stay RGBA in memory; the swap to BGRA happens on
 * the way to the driver.
 */
#include "engine/render/gl/PixelFormat.h"

#include "engine/render/GpuFacts.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tolva::Engine::Gl {

PixelFormat PixelFormat::Fastest() {
    PixelFormat format;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The extension string is null when the driver cannot give it, and the format then stays RGBA.
    if (IsSoftwareRasteriser() && extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888")) {
        format.layout = GL_BGRA_EXT;
    }
    return format;
}

void PixelFormat::Define(glm::ivec2 size, GLint level) const {
    // An unsized internal format has to match the pixel layout, hence one field for both.
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(layout), size.x, size.y, 0, layout, GL_UNSIGNED_BYTE,
                 nullptr);
}

void PixelFormat::Upload(const Bitmap& bitmap, const PixelRegion& region, GLint level) const {
    // A few rows at a time, so that a large picture needs no second copy.
    constexpr int STRIP_ROWS = 32;
    std::vector<Color32> strip(static_cast<std::size_t>(region.size.x * STRIP_ROWS));
    const bool isSwapped = layout == GL_BGRA_EXT;
    // A region without width gives an empty strip, and a bottom of 0 then keeps the loop from
    // reading the bitmap.
    const int bottom = strip.empty() ? 0 : region.origin.y + region.size.y;
    for (int top = region.origin.y; top < bottom; top += STRIP_ROWS) {
        // 70 rows go up as 32, 32 and 6.
        const int rows = std::min(STRIP_ROWS, bottom - top);
        Color32* out = strip.data();
        for (int y = top; y < top + rows; ++y) {
            for (const Color32 in : std::span(&bitmap.At(region.origin.x, y), region.size.x)) {
                *out++ = isSwapped ? Color32{in.b, in.g, in.r, in.a} : in;
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, region.origin.x, top, region.size.x, rows, layout, GL_UNSIGNED_BYTE,
                        strip.data());
    }
}

} // namespace Tolva::Engine::Gl
