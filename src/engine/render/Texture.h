#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/ResourceId.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tolva::Engine {

enum class TextureFilter {
    Nearest,
    Linear,
    /// For pictures that are shown far smaller than they are.
    Mipmapped,
};

struct Sampling {
    TextureFilter filter = TextureFilter::Linear;
    bool repeat = false;
};

enum class PixelLifetime {
    Kept,
    /// Halves the memory of a picture that is never read or updated. Only the first renderer to draw it ever can.
    UntilUploaded,
};

/// A picture that can be drawn. It is always held by a `shared_ptr`; the renderer uploads it on first use and drops
/// its copy after the last holder has gone. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture {
public:
    explicit Texture(Bitmap bitmap, Sampling sampling = {}, PixelLifetime lifetime = PixelLifetime::Kept);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    std::uint64_t Id() const { return id; }
    glm::ivec2 Size() const { return size; }
    const Sampling& SamplingMode() const { return sampling; }
    /// Empty for a render texture, and once their lifetime is over.
    const Bitmap& Pixels() const { return bitmap; }
    /// Whether no pixel lets anything through, so that drawing it needs no blending.
    bool IsOpaque() const { return isOpaque; }

    /// Overwrites a part, as a glyph atlas does. Only that part is uploaded again.
    void Update(const Bitmap& part, glm::ivec2 origin);

    /// Grows with every change of the pixels.
    std::uint64_t Revision() const { return revision; }
    /// The region that holds every change since that revision, or nothing if the whole must be taken anew.
    std::optional<PixelRegion> ChangedSince(std::uint64_t earlierRevision) const;
    /// Called by the renderer.
    void NoteUploaded() const;

protected:
    Texture(glm::ivec2 size, Sampling sampling);
    void Invalidate(glm::ivec2 newSize);

private:
    std::uint64_t id = NextResourceId();
    mutable Bitmap bitmap;
    glm::ivec2 size;
    Sampling sampling;
    PixelLifetime lifetime = PixelLifetime::Kept;
    bool isOpaque = false;
    std::uint64_t revision = 1;
    std::vector<PixelRegion> recentUpdates; // One for each of the latest revisions, oldest first.
};

/// A texture that a camera draws into, with a 16-bit depth buffer. It takes no memory until a camera does.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(glm::ivec2 size, Sampling sampling = {}) : Texture(size, sampling) {}

    void Resize(glm::ivec2 newSize);
};

} // namespace Tolva::Engine
