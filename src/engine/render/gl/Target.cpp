/*
 * Owns the storage for drawing: renderbuffers when multisampled, textures otherwise. Two
 * framebuffers share the one colour store, and only the first also has depth, so flat and
 * depth-tested drawing can take turns on the same picture. Multisampled colour cannot be sampled,
 * so it goes through ResolveInto to a plain target.
 */
#include "engine/render/gl/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Engine::Gl {

Target::Target(glm::ivec2 size, const PixelFormat& format, int samples, Depth depthUse, const Sampling& sampling)
    : size(size), samples(samples) {
    const bool hasDepth = samples > 0 || depthUse == Depth::With;
    if (samples > 0) {
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        const auto define = [&](GLuint renderbuffer, GLenum storage) {
            // Asking for 8 samples where the driver offers 4 gives 4, while Samples() still
            // returns 8.
            glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), storage, size.x, size.y);
        };
        define(sampledColor, GL_RGBA8);
        define(sampledDepth, GL_DEPTH_COMPONENT16);
    } else {
        Gl::Bind(TextureUnit::Main, color);
        format.Define(size);
        SetSampling(sampling);
        if (hasDepth) {
            Gl::Bind(TextureUnit::Main, depth);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
            // In GLES 3 a depth texture read without comparison has to use nearest filtering, or
            // it counts as incomplete.
            SetSampling(GL_NEAREST, GL_NEAREST);
        }
        Gl::Bind(TextureUnit::Main, 0);
    }
    // Acts on whichever framebuffer is bound, so each group of calls below follows its own bind.
    const auto attach = [&](GLenum attachment, GLuint texture, GLuint renderbuffer) {
        if (samples > 0) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
        } else {
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
        }
    };
    BindWithoutDepth();
    attach(GL_COLOR_ATTACHMENT0, color, sampledColor);
    Bind();
    attach(GL_COLOR_ATTACHMENT0, color, sampledColor);
    if (hasDepth) {
        attach(GL_DEPTH_ATTACHMENT, depth, sampledDepth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {} x {} pixels", size.x, size.y));
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::BindWithoutDepth() const {
    glBindFramebuffer(GL_FRAMEBUFFER, flatFramebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::ResolveInto(const Target& other) const {
    // The scissor would clip the blit as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // GL resolves samples only between equal rectangles and matching formats, and takes depth only
    // with GL_NEAREST. Afterwards the two targets are still bound, one for reading and one for
    // drawing.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

// For plain targets only: GL refuses to read pixels from a multisampled framebuffer. Row 0 of the
// bitmap is row 0 of the framebuffer.
Bitmap Target::ReadPixels() const {
    Bitmap bitmap(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

} // namespace Tolva::Engine::Gl
