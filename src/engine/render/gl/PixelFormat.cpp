#include "engine/render/gl/PixelFormat.h"

#include "engine/render/GpuFacts.h"

#include <GLES2/gl2ext.h>

#include <cstring>
#include <vector>

namespace Tolva::Engine::Gl {

PixelFormat PixelFormat::Fastest() {
    PixelFormat format;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (IsSoftwareRasteriser() && extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888")) {
        format.layout = GL_BGRA_EXT;
    }
    return format;
}

void PixelFormat::Define(glm::ivec2 size, GLint level) const {
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(layout), size.x, size.y, 0, layout, GL_UNSIGNED_BYTE,
                 nullptr);
}

void PixelFormat::Upload(const Bitmap& bitmap, const PixelRegion& region, GLint level) const {
    std::vector<Color32> pixels(static_cast<std::size_t>(region.size.x * region.size.y));
    if (pixels.empty()) {
        return;
    }
    Color32* out = pixels.data();
    const bool isSwapped = layout == GL_BGRA_EXT;
    for (int y = 0; y < region.size.y; ++y) {
        for (const Color32 in : std::span(&bitmap.At(region.origin.x, region.origin.y + y), region.size.x)) {
            *out++ = isSwapped ? Color32{in.b, in.g, in.r, in.a} : in;
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, region.origin.x, region.origin.y, region.size.x, region.size.y, layout,
                    GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace Tolva::Engine::Gl
