/*
 * Keeps GL copies of textures, render textures and meshes in three maps keyed by the original's
 * id. Binding a texture compares revisions and uploads what has changed, while a mesh is uploaded
 * once. The entries hold weak pointers, so they do not keep an original alive, and DropUnused
 * clears those whose original has gone.
 */
#include "engine/render/gl/Resources.h"

namespace Tolva::Engine::Gl {
namespace {

void UploadWhole(const PixelFormat& format, const Bitmap& bitmap, GLint level) {
    format.Define(bitmap.Size(), level);
    format.Upload(bitmap, {{0, 0}, bitmap.Size()}, level);
}

/// Halving a small picture here is far quicker than the pipeline that a software driver would compile for it.
void UploadMipmaps(const PixelFormat& format, Bitmap bitmap) {
    GLint level = 0;
    // Stops as soon as one side is a single pixel: 8 x 2 gets only level 1, of 4 x 1. The maximum
    // level set below makes such a short chain complete.
    while (bitmap.Width() > 1 && bitmap.Height() > 1) {
        bitmap = bitmap.Reduced(2);
        UploadWhole(format, bitmap, ++level);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

} // namespace

void Resources::Bind(TextureUnit unit, const std::shared_ptr<const Texture>& texture) {
    // A render texture with a target is read straight from that target. Without one it is handled
    // like an ordinary texture.
    if (const auto drawn = pictures.find(texture->Id()); drawn != pictures.end() && drawn->second.copy.target) {
        Gl::Bind(unit, drawn->second.copy.target->ColorTexture());
        return;
    }
    auto& [original, uploaded] = textures[texture->Id()];
    // Comes before the revision check because the texture must be bound either way, and the
    // uploads below write to the bound one.
    Gl::Bind(unit, uploaded.object);
    if (uploaded.revision == texture->Revision()) {
        return;
    }
    // With a region, the storage and sampling from the earlier upload are kept; without one, both
    // are set anew.
    if (const std::optional<PixelRegion> region = texture->ChangedSince(uploaded.revision)) {
        format.Upload(texture->Pixels(), *region);
    } else {
        const Bitmap nothing({1, 1});
        // A level without any size would leave the texture incomplete, so an empty picture gets
        // one pixel.
        UploadWhole(format, texture->Pixels().Pixels().empty() ? nothing : texture->Pixels(), 0);
        SetSampling(texture->SamplingMode());
    }
    // The upload above touched level 0 alone, so the smaller levels are made again from the whole
    // picture, even after a small change.
    if (texture->SamplingMode().filter == TextureFilter::Mipmapped) {
        UploadMipmaps(format, texture->Pixels());
    }
    texture->NoteUploaded();
    original = texture;
    uploaded.revision = texture->Revision();
}

const Geometry& Resources::GeometryOf(const std::shared_ptr<const Mesh>& mesh) {
    auto found = meshes.find(mesh->Id());
    if (found == meshes.end()) {
        found = meshes.emplace(mesh->Id(), Entry<Geometry>{mesh, Geometry(*mesh)}).first;
    }
    return found->second.copy;
}

Picture& Resources::PictureOf(const std::shared_ptr<const RenderTexture>& texture) {
    // A new entry starts without a target.
    Entry<Picture>& entry = pictures[texture->Id()];
    entry.original = texture;
    entry.copy.sampling = texture->SamplingMode();
    return entry.copy;
}

std::uint64_t Resources::TimesDrawn(const Texture& texture) const {
    const auto found = pictures.find(texture.Id());
    return found == pictures.end() ? 0 : found->second.copy.timesDrawn;
}

void Resources::DropUnused() {
    // References from GeometryOf and PictureOf survive later insertions, but not the removal of
    // their entry here.
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(textures, isOrphan);
    std::erase_if(pictures, isOrphan);
    std::erase_if(meshes, isOrphan);
}

} // namespace Tolva::Engine::Gl
