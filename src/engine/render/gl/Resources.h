#pragma once

#include "engine/render/Texture.h"
#include "engine/render/frame/Damage.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/PixelFormat.h"
#include "engine/render/gl/Target.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Tolva::Engine::Gl {

/// A target that keeps its pixels from frame to frame, and what they show.
struct Picture {
    std::optional<Target> target;
    /// How its colour is read where it is drawn as a texture, which its target is made with.
    Sampling sampling;
    std::vector<Footprint> footprints;
    std::uint64_t timesDrawn = 0;
    /// Around all that has been drawn since the picture was last copied to the window.
    PixelBox unshown;
};

/// The GL copies of the scene's textures and meshes: made on first use, kept up to date, and dropped after the
/// original has gone.
class Resources {
public:
    void Bind(TextureUnit unit, const std::shared_ptr<const Texture>& texture);
    const Geometry& GeometryOf(const std::shared_ptr<const Mesh>& mesh);
    Picture& PictureOf(const std::shared_ptr<const RenderTexture>& texture);
    /// 0 for anything but a render texture that has been drawn into.
    std::uint64_t TimesDrawn(const Texture& texture) const;

    void DropUnused();

private:
    struct UploadedTexture {
        TextureObject object;
        std::uint64_t revision = 0;
    };

    template <typename Copy>
    struct Entry {
        std::weak_ptr<const void> original;
        Copy copy;
    };

    PixelFormat format = PixelFormat::Fastest();
    std::unordered_map<std::uint64_t, Entry<UploadedTexture>> textures;
    std::unordered_map<std::uint64_t, Entry<Picture>> pictures;
    std::unordered_map<std::uint64_t, Entry<Geometry>> meshes;
};

} // namespace Tolva::Engine::Gl
