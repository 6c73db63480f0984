/*
 * Keeps a picture's pixels together with a short history of its changes, so that a holder of an
 * older revision can learn which region to take again. `Update` adds one region and one revision
 * at a time, which lets `ChangedSince` count back from the end. `Invalidate` clears the history,
 * so every older revision needs the whole.
 */
#include "engine/render/Texture.h"

#include <span>

namespace Tolva::Engine {
namespace {

constexpr std::size_t REMEMBERED_UPDATES = 256;

} // namespace

Texture::Texture(Bitmap pixels, Sampling sampling, PixelLifetime lifetime)
    : bitmap(std::move(pixels)), size(bitmap.Size()), sampling(sampling), lifetime(lifetime),
      isOpaque(bitmap.IsOpaque()) {}

Texture::Texture(glm::ivec2 size, Sampling sampling) : size(glm::max(size, 1)), sampling(sampling) {}

void Texture::Update(const Bitmap& part, glm::ivec2 origin) {
    bitmap.Paste(part, origin);
    // Once lost, opacity does not come back, even if the clear pixels are overwritten.
    isOpaque = isOpaque && part.IsOpaque();
    if (recentUpdates.size() == REMEMBERED_UPDATES) {
        recentUpdates.erase(recentUpdates.begin());
    }
    recentUpdates.push_back({origin, part.Size()});
    ++revision;
}

// At revision 5, asking since 3 joins the last two regions. A revision later than the current one
// wraps to a huge count and gives nothing.
std::optional<PixelRegion> Texture::ChangedSince(std::uint64_t earlierRevision) const {
    const std::uint64_t count = revision - earlierRevision;
    if (count > recentUpdates.size()) {
        return std::nullopt;
    }
    glm::ivec2 from = size;
    glm::ivec2 to(0);
    for (const PixelRegion& update : std::span(recentUpdates).last(count)) {
        from = glm::min(from, update.origin);
        to = glm::max(to, update.origin + update.size);
    }
    // With no updates `from` is still the size and `to` is 0, which becomes an empty region at the
    // origin.
    return PixelRegion{glm::min(from, to), glm::max(to - from, 0)};
}

void Texture::NoteUploaded() const {
    if (lifetime == PixelLifetime::UntilUploaded) {
        bitmap = {};
    }
}

void Texture::Invalidate(glm::ivec2 newSize) {
    size = newSize;
    recentUpdates.clear();
    ++revision;
}

void RenderTexture::Resize(glm::ivec2 newSize) {
    newSize = glm::max(newSize, 1);
    if (newSize != Size()) {
        Invalidate(newSize);
    }
}

} // namespace Tolva::Engine
