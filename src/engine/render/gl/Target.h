#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Tolva::Engine::Gl {

/// Somewhere to draw: colour and 16 bits of depth. Both can be sampled, unless it is multisampled.
class Target {
public:
    /// Throws `std::runtime_error` if the driver cannot make it.
    explicit Target(glm::ivec2 size, int samples = 0);

    glm::ivec2 Size() const { return size; }
    int Samples() const { return samples; }
    GLuint ColorTexture() const { return color; }
    GLuint DepthTexture() const { return depth; }

    void Bind() const;
    /// Copies colour and depth into a plain target of the same size.
    void ResolveInto(const Target& other) const;
    /// Turns the picture the right way up as it stretches it over the window's back buffer.
    void CopyToWindow(glm::ivec2 windowPixels) const;
    Bitmap ReadPixels() const;

private:
    glm::ivec2 size;
    int samples;
    Framebuffer framebuffer;
    TextureObject color;
    TextureObject depth;
    Renderbuffer sampledColor;
    Renderbuffer sampledDepth;
};

} // namespace Tolva::Engine::Gl
