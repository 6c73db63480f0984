/*
 * Converts, copies and shrinks pixels whose colours are premultiplied by alpha. Straight colours
 * are scaled on the way in by `FromStraightRgba`, and `ToStraightRgba` divides them again for
 * `SavePng` and other users. Pasting and reducing work on the premultiplied values directly. Eight
 * bits per channel make the round trip lossy for translucent pixels.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/SdlSurface.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Engine {
namespace {

// Multiplies two bytes as fractions of 255, rounded to nearest: 200 at alpha 128 gives (25600 +
// 127) / 255 = 100. A factor of 255 leaves the value as it is.
std::uint8_t Scaled(unsigned value, unsigned factor) {
    return static_cast<std::uint8_t>((value * factor + 127) / 255);
}

void RequireInside(const Bitmap& target, const Bitmap& source, glm::ivec2 origin) {
    const glm::ivec2 end = origin + source.Size();
    if (origin.x < 0 || origin.y < 0 || end.x > target.Width() || end.y > target.Height()) {
        throw std::out_of_range("The pixels do not fit into the bitmap");
    }
}

} // namespace

// Clamps before scaling, so values outside 0 to 1 saturate instead of wrapping: 1.5 becomes 255,
// and 0.5 becomes 128.
Color32 Color32::From(const Color& color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and lround would be a call for each vertex.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(glm::ivec2 size, Color32 fill) : size(size) {
    if (size.x < 0 || size.y < 0) {
        throw std::invalid_argument("A bitmap cannot have a negative size");
    }
    // Widened before the multiplication, so that a large bitmap does not overflow an int.
    pixels.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill);
}

Bitmap Bitmap::FromStraightRgba(glm::ivec2 size, const void* bytes, int pitch) {
    Bitmap bitmap(size);
    const auto* row = static_cast<const std::uint8_t*>(bytes);
    Color32* out = bitmap.pixels.data();
    // Stepping by the pitch skips any padding at the end of a row.
    for (int y = 0; y<size.y; ++y, row += pitch> 0 ? pitch : size.x * 4) {
        for (const std::uint8_t* in = row; in != row + size.x * 4; in += 4) {
            *out++ = {Scaled(in[0], in[3]), Scaled(in[1], in[3]), Scaled(in[2], in[3]), in[3]};
        }
    }
    return bitmap;
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    // The 1 hands the opened file to SDL_image, which closes it even when loading fails.
    return TakePixels(SdlSurface(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, "PNG")), file.string());
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows these pixels without copying them, so the vector has to outlive it.
    std::vector<Color32> straight = ToStraightRgba();
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

std::vector<Color32> Bitmap::ToStraightRgba() const {
    std::vector<Color32> straight = pixels;
    for (Color32& pixel : straight) {
        // Alpha 0 would divide by zero and has no colour to recover; alpha 255 needs no change.
        // Otherwise 100 at alpha 128 becomes (25500 + 64) / 128 = 199. The cap at 255 catches a
        // channel larger than its alpha.
        if (pixel.a != 0 && pixel.a != 255) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
            }
        }
    }
    return straight;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
}

void Bitmap::Paste(const Bitmap& source, glm::ivec2 origin) {
    RequireInside(*this, source, origin);
    // The width is checked because an empty row has no first pixel to take the address of.
    for (int y = 0; y < source.Height() && source.Width() > 0; ++y) {
        std::copy_n(&source.At(0, y), source.Width(), &At(origin.x, origin.y + y));
    }
}

Bitmap Bitmap::Reduced(int factor) const {
    if (factor < 1) {
        throw std::invalid_argument("A bitmap is reduced by a factor of at least 1");
    }
    // Integer division drops the columns and rows left over at the right and bottom: 5 x 5 reduced
    // by 2 gives 2 x 2.
    Bitmap reduced(size / factor);
    for (int y = 0; y < reduced.Height(); ++y) {
        for (int x = 0; x < reduced.Width(); ++x) {
            // Starting at half the pixel count rounds the mean to nearest: 1, 2, 2, 2 sum to 7,
            // and (7 + 2) / 4 is 2.
            glm::ivec4 sum(factor * factor / 2);
            for (int i = 0; i < factor * factor; ++i) {
                // `i` walks the block row by row. As colours are premultiplied, fully transparent
                // pixels do not tint the mean.
                const Color32 pixel = At(x * factor + i % factor, y * factor + i / factor);
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
            }
            const glm::vec<4, std::uint8_t> mean(sum / (factor * factor));
            reduced.At(x, y) = {mean.x, mean.y, mean.z, mean.w};
        }
    }
    return reduced;
}

} // namespace Tolva::Engine
