#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <string>

namespace Tolva::Engine {

/// A vector picture. It never changes, so any thread may rasterise it.
/// Shapes, paths, strokes, groups, transforms, opacity and gradients are drawn; text, `use`, clips and filters are not.
class Svg {
public:
    /// Throws `std::runtime_error` unless the root element has a view box, or a width and a height.
    explicit Svg(std::string text);
    static Svg Load(const std::filesystem::path& file);

    /// The size of the view box, in the picture's own units.
    glm::vec2 Size() const { return viewSize; }
    /// The whole picture, stretched to `pixels`.
    Bitmap Rasterise(glm::ivec2 pixels) const { return Rasterise(pixels, {0, 0}, viewSize); }
    /// A part of the picture, given in its own units from its top left, stretched to `pixels`.
    Bitmap Rasterise(glm::ivec2 pixels, glm::vec2 partOrigin, glm::vec2 partSize) const;

private:
    std::string text;
    std::size_t rootEnd = 0; // Where the attributes of the root element end.
    glm::vec2 viewOrigin{0};
    glm::vec2 viewSize{0};
};

} // namespace Tolva::Engine
