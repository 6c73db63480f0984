/*
 * Answers requests for a texture of some size, from one fixed texture or from a short list of
 * rasterised vector art. `TextureFor` moves a match to the front or has `Adopt` put a new one
 * there, so the list runs from the latest used to the longest unused. `Adopt` drops the last when
 * the list is full.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Engine {
namespace {

constexpr std::size_t KEPT_SIZES = 6;
constexpr float LARGEST_SIDE = 4096;

glm::ivec2 WholePixels(glm::vec2 pixels) {
    return glm::ivec2(glm::clamp(glm::round(pixels), 1.0f, LARGEST_SIDE));
}

// Both sides must fit: for a wanted side of 100, textures from 100 to 150 pixels suit. Whole
// numbers avoid rounding.
auto Suits(glm::vec2 pixels) {
    return [wanted = WholePixels(pixels)](const std::shared_ptr<const Texture>& texture) {
        const glm::ivec2 size = texture->Size();
        return size.x >= wanted.x && size.y >= wanted.y && 2 * size.x <= 3 * wanted.x && 2 * size.y <= 3 * wanted.y;
    };
}

} // namespace

Sprite::Sprite(std::shared_ptr<const Texture> texture) {
    if (!texture) {
        throw std::invalid_argument("A sprite needs a texture");
    }
    textures.push_back(std::move(texture));
}

Sprite::Sprite(Svg art) : art(std::make_shared<const Svg>(std::move(art))) {}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file) {
    if (file.extension() == ".svg") {
        return std::make_shared<Sprite>(Svg::Load(file));
    }
    return std::make_shared<Sprite>(std::make_shared<const Texture>(
        Bitmap::LoadPng(file), Sampling{TextureFilter::Mipmapped}, PixelLifetime::UntilUploaded));
}

glm::vec2 Sprite::Size() const {
    return art ? art->Size() : glm::vec2(textures.front()->Size());
}

// The reference is to the front slot of the list, whose content a later call may replace; copy the
// pointer to keep the texture.
const std::shared_ptr<const Texture>& Sprite::TextureFor(glm::vec2 pixels) const {
    if (art) {
        if (const auto found = std::ranges::find_if(textures, Suits(pixels)); found != textures.end()) {
            std::rotate(textures.begin(), found, found + 1);
        } else {
            Adopt(art->Rasterise(WholePixels(pixels)));
        }
    }
    return textures.front();
}

// Leaves the order of the list alone, so asking does not count as use.
bool Sprite::HasTextureFor(glm::vec2 pixels) const {
    return !art || std::ranges::any_of(textures, Suits(pixels));
}

void Sprite::Adopt(Bitmap pixels) const {
    if (textures.size() == KEPT_SIZES) {
        textures.pop_back();
    }
    textures.insert(textures.begin(),
                    std::make_shared<const Texture>(std::move(pixels), Sampling{}, PixelLifetime::UntilUploaded));
}

} // namespace Tolva::Engine
