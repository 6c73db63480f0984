/*
 * Finds the size of an SVG from its root tag and rasterises any part of it through SDL_image. The
 * constructor scans the text just far enough to learn the view box and where the root's attributes
 * end. `Rasterise` inserts its own size and view box at that place in a copy, so the stored text
 * stays unchanged.
 */
#include "engine/render/Svg.h"

#include "engine/render/SdlSurface.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Tolva::Engine {
namespace {

/// The numbers at the start of an attribute's value; none if the tag lacks the attribute.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string opening = fmt::format("{}=", attribute);
    std::size_t at = tag.find(opening);
    // The name must follow white space, or `stroke-width=` would pass for `width=`. The tag starts
    // with `<svg`, so there is a character before each match.
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
        at = tag.find(opening, at + 1);
    }
    std::vector<float> numbers;
    if (at == std::string_view::npos) {
        return numbers;
    }
    // Steps over the opening quote too.
    at += opening.size() + 1;
    while ((at = tag.find_first_not_of(" ,", at)) != std::string_view::npos) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
        // A unit or the closing quote ends the list: `24px` gives 24 alone.
        if (error != std::errc()) {
            break;
        }
        numbers.push_back(number);
        at = static_cast<std::size_t>(end - tag.data());
    }
    return numbers;
}

} // namespace

Svg::Svg(std::string source) : text(std::move(source)) {
    const std::size_t rootStart = text.find("<svg");
    // If `<svg` is missing, `rootStart` is `npos` and this search fails too, so one test covers
    // both.
    rootEnd = text.find('>', rootStart);
    if (rootEnd == std::string::npos) {
        throw std::runtime_error("The text is not an SVG picture");
    }
    // In a self-closing tag the attributes end before the slash.
    rootEnd -= text[rootEnd - 1] == '/' ? 1 : 0;

    const std::string_view root = std::string_view(text).substr(rootStart, rootEnd - rootStart);
    const std::vector<float> width = NumbersOf(root, "width");
    const std::vector<float> height = NumbersOf(root, "height");
    if (const std::vector<float> box = NumbersOf(root, "viewBox"); box.size() == 4) {
        viewOrigin = {box[0], box[1]};
        viewSize = {box[2], box[3]};
    } else if (!width.empty() && !height.empty()) {
        viewSize = {width[0], height[0]};
    }
    // Written as a negation so that NaN is refused as well.
    if (!(viewSize.x > 0 && viewSize.y > 0)) {
        throw std::runtime_error("The SVG picture has no size");
    }
}

Svg Svg::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    }
    return Svg(std::string(std::istreambuf_iterator<char>(stream), {}));
}

Bitmap Svg::Rasterise(glm::ivec2 pixels, glm::vec2 partOrigin, glm::vec2 partSize) const {
    pixels = glm::max(pixels, 1);
    // With a view box that starts at (10, 20), a part at (5, 5) begins at (15, 25).
    const glm::vec2 origin = viewOrigin + partOrigin;
    // Of two attributes with one name the parser keeps the later.
    std::string framed = text;
    framed.insert(rootEnd,
                  fmt::format(R"( width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" {})", pixels.x, pixels.y,
                              origin.x, origin.y, partSize.x, partSize.y, R"(preserveAspectRatio="none")"));
    // The temporary stream lives until the end of this statement, and `framed` outlives it, so the
    // decoder can read throughout.
    return TakePixels(SdlSurface(IMG_LoadSVG_RW(OpenBytes(framed).get())), "an SVG picture");
}

} // namespace Tolva::Engine
