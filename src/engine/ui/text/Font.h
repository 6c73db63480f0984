#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tolva::Engine {

/// The ink of a run of text, one byte a pixel, top row first.
struct TextCoverage {
    int width = 0;
    int height = 0;
    int originX = 0;  ///< The column at which the run starts.
    int baseline = 0; ///< The row of its baseline.
    std::vector<std::uint8_t> alpha;
};

/// A typeface. It measures in ems, so that a layout is the same at every resolution. Main thread only.
class Font {
public:
    /// Throws std::runtime_error when the bytes are not a font.
    explicit Font(std::string fileContents);
    ~Font();

    /// The advance of one line of UTF-8, in ems.
    float Width(const std::string& text) const;

    /// Draws one line at `size` pixels to the em. With an `outline`, draws instead a round stroke that reaches that
    /// many pixels beyond the letters.
    TextCoverage Render(const std::string& text, float size, int outline) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace Tolva::Engine
