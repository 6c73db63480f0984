#pragma once

#include "engine/runtime/Math.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Tolva::Engine {

/// A colour in four bytes, as pixels and vertices store it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(const Color& color);
    bool operator==(const Color32&) const = default;
};

/// Whole pixels of a bitmap, counted from its top left.
struct PixelRegion {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
};

/// Pixels in memory: rows from the top, colours premultiplied by their alpha. A plain value, usable on any thread.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Color32 fill = {});
    /// Copies RGBA bytes whose colours are not yet premultiplied. A pitch of 0 means tightly packed rows.
    static Bitmap FromStraightRgba(glm::ivec2 size, const void* bytes, int pitch = 0);

    /// Throws `std::runtime_error` on anything that is not a readable PNG.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
    /// The pixels with the premultiplication undone, as files and window icons want them.
    std::vector<Color32> ToStraightRgba() const;

    glm::ivec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }
    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    bool IsOpaque() const;

    /// Replaces the pixels under `source`. Throws `std::out_of_range` unless it fits.
    void Paste(const Bitmap& source, glm::ivec2 origin);
    /// Each block of `factor` x `factor` pixels averaged into one.
    Bitmap Reduced(int factor) const;

private:
    glm::ivec2 size{0};
    std::vector<Color32> pixels;
};

} // namespace Tolva::Engine
