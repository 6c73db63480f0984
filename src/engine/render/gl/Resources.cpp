#include "engine/render/gl/Resources.h"

namespace Tolva::Engine::Gl {
namespace {

void UploadWhole(const Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    if (bitmap.Pixels().empty()) {
        const Color32 nothing;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &nothing);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.Pixels().data());
    }
    const auto [filter, repeat] = texture.SamplingMode();
    const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    SetSampling(filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify, magnify,
                repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void UploadPart(const Bitmap& bitmap, const PixelRegion& region) {
    if (region.size.x > 0 && region.size.y > 0) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.Width());
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.origin.x, region.origin.y, region.size.x, region.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, &bitmap.At(region.origin.x, region.origin.y));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
}

/// Halving a small picture here is far quicker than the pipeline that a software driver would compile for it.
void UploadMipmaps(Bitmap bitmap) {
    GLint level = 0;
    while (bitmap.Width() > 1 && bitmap.Height() > 1) {
        bitmap = bitmap.Reduced(2);
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.Pixels().data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

} // namespace

void Resources::Bind(TextureUnit unit, const std::shared_ptr<const Texture>& texture) {
    if (const auto drawn = pictures.find(texture->Id()); drawn != pictures.end() && drawn->second.copy.target) {
        Gl::Bind(unit, drawn->second.copy.target->ColorTexture());
        return;
    }
    auto& [original, uploaded] = textures[texture->Id()];
    Gl::Bind(unit, uploaded.object);
    if (uploaded.revision == texture->Revision()) {
        return;
    }
    if (const std::optional<PixelRegion> region = texture->ChangedSince(uploaded.revision)) {
        UploadPart(texture->Pixels(), *region);
    } else {
        UploadWhole(*texture);
    }
    if (texture->SamplingMode().filter == TextureFilter::Mipmapped) {
        UploadMipmaps(texture->Pixels());
    }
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
    Entry<Picture>& entry = pictures[texture->Id()];
    entry.original = texture;
    return entry.copy;
}

std::uint64_t Resources::TimesDrawn(const Texture& texture) const {
    const auto found = pictures.find(texture.Id());
    return found == pictures.end() ? 0 : found->second.copy.timesDrawn;
}

void Resources::DropUnused() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(textures, isOrphan);
    std::erase_if(pictures, isOrphan);
    std::erase_if(meshes, isOrphan);
}

} // namespace Tolva::Engine::Gl
