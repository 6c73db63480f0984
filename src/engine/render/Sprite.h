#pragma once

#include "engine/render/Svg.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Tolva::Engine {

/// A picture with a natural size: either fixed pixels, or vector art that is rasterised at the size it is shown.
/// Main thread only, except that one may be made on a worker and then handed over.
class Sprite {
public:
    explicit Sprite(std::shared_ptr<const Texture> texture);
    explicit Sprite(Svg art);
    /// Reads an SVG, or a PNG that may be shown at any smaller size.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file);

    /// In pixels, or in the art's own units.
    glm::vec2 Size() const;
    /// The edges that nine-slice drawing does not stretch (left, bottom, right, top), in the units of `Size`.
    glm::vec4 Border() const { return border; }
    void SetBorder(glm::vec4 value) { border = value; }
    /// The vector art, for rasterising on a worker; null for fixed pixels.
    const std::shared_ptr<const Svg>& Art() const { return art; }

    /// A texture that looks sharp at about `pixels`. Vector art is rasterised on the spot unless a texture at least as
    /// large, and at most half as large again, is at hand; the last few are kept.
    const std::shared_ptr<const Texture>& TextureFor(glm::vec2 pixels) const;
    /// Whether `TextureFor` would answer without rasterising.
    bool HasTextureFor(glm::vec2 pixels) const;
    /// Takes pixels that a worker has rasterised from `Art`.
    void Adopt(Bitmap pixels) const;

private:
    std::shared_ptr<const Svg> art;
    mutable std::vector<std::shared_ptr<const Texture>> textures; // The one used last comes first.
    glm::vec4 border{0};
};

} // namespace Tolva::Engine
