#include "engine/render/gl/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Engine::Gl {

Target::Target(glm::ivec2 size, int samples) : size(size), samples(samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLenum attachment, GLenum format, GLint filter, GLuint texture, GLuint renderbuffer) {
        if (samples > 0) {
            glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
        } else {
            Gl::Bind(TextureUnit::Main, texture);
            glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
            SetSampling(filter, filter);
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
            Gl::Bind(TextureUnit::Main, 0);
        }
    };
    attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_LINEAR, color, sampledColor);
    attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, GL_NEAREST, depth, sampledDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {} x {} pixels", size.x, size.y));
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::ResolveInto(const Target& other) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void Target::CopyToWindow(glm::ivec2 windowPixels) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, windowPixels.y, windowPixels.x, 0, GL_COLOR_BUFFER_BIT,
                      windowPixels == size ? GL_NEAREST : GL_LINEAR);
}

Bitmap Target::ReadPixels() const {
    Bitmap bitmap(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

} // namespace Tolva::Engine::Gl
