#pragma once

#include "engine/render/Texture.h"
#include "engine/render/frame/PixelBox.h"

#include <GLES3/gl3.h>

#include <span>
#include <utility>

namespace Tolva::Engine::Gl {

/// Owns one GL name.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &name); }
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Object& operator=(Object&&) = delete;
    ~Object() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// The units that the shaders' samplers are tied to.
enum class TextureUnit : GLenum { Main, Decal, Depth };

inline void Bind(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// Of the bound texture.
inline void SetSampling(GLint minify, GLint magnify, GLint wrap = GL_CLAMP_TO_EDGE) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Of the bound texture, as a scene's texture asks for it.
inline void SetSampling(const Sampling& sampling) {
    const GLint magnify = sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    SetSampling(sampling.filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify, magnify,
                sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

inline void SetEnabled(GLenum capability, bool isEnabled) {
    if (isEnabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

/// Colours are premultiplied throughout.
inline void SetBlending(bool isBlended) {
    SetEnabled(GL_BLEND, isBlended);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// No scissor at all is cheaper than one around the whole target.
inline void SetScissor(const PixelBox& box, glm::ivec2 targetSize) {
    SetEnabled(GL_SCISSOR_TEST, box != PixelBox{{0, 0}, targetSize});
    glScissor(box.min.x, box.min.y, box.Size().x, box.Size().y);
}

} // namespace Tolva::Engine::Gl
