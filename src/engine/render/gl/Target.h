#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/PixelFormat.h"

namespace Tolva::Engine::Gl {

/// Somewhere to draw: colour and, unless it is only for flat drawing, 16 bits of depth. Both can be sampled, unless it
/// is multisampled.
class Target {
public:
    enum class Depth { With, Without };

    /// Throws `std::runtime_error` if the driver cannot make it. A multisampled target is always RGBA and has depth.
    /// `sampling` is how its colour is read.
    Target(glm::ivec2 size, const PixelFormat& format, int samples = 0, Depth depth = Depth::With,
           const Sampling& sampling = {});

    glm::ivec2 Size() const { return size; }
    int Samples() const { return samples; }
    GLuint ColorTexture() const { return color; }
    GLuint DepthTexture() const { return depth; }

    void Bind() const;
    /// For flat drawing, which is much faster this way on a software rasteriser.
    void BindWithoutDepth() const;
    /// Copies colour and depth into a plain RGBA target of the same size.
    void ResolveInto(const Target& other) const;
    Bitmap ReadPixels() const;

private:
    glm::ivec2 size;
    int samples;
    Framebuffer framebuffer;
    Framebuffer flatFramebuffer;
    TextureObject color;
    TextureObject depth;
    Renderbuffer sampledColor;
    Renderbuffer sampledDepth;
};

} // namespace Tolva::Engine::Gl
