#pragma once

#include "engine/render/gl/GlObject.h"

#include <array>
#include <map>

namespace Tolva::Engine::Gl {

enum class ProgramKind { Mesh, List, Post };

/// Each is a `#define` in the sources, so that a program pays only for what it uses.
enum Feature : unsigned {
    TEXTURED = 1 << 0,
    TINTED = 1 << 1,
    LIT = 1 << 2,
    DECAL = 1 << 3,
    SHADOWED = 1 << 4,
    CATCHER = 1 << 5,
    GREYSCALE = 1 << 6,
    SHINE = 1 << 7,
    FXAA = 1 << 8,
    OCCLUSION = 1 << 9,
};

enum class Uniform {
    ToClip,
    ToWorld,
    NormalToWorld,
    ToShadow,
    Color,
    DecalColor,
    Light,
    Viewer,
    Halfway,
    Params,
    Count
};

/// A linked pair of shaders. Setting a uniform that it lacks does nothing.
class Program {
public:
    /// Throws `std::runtime_error` with the driver's complaint.
    Program(ProgramKind kind, unsigned features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    void Set(Uniform uniform, const glm::mat4& value) const { glUniformMatrix4fv(At(uniform), 1, false, &value[0].x); }
    void Set(Uniform uniform, const glm::mat3& value) const { glUniformMatrix3fv(At(uniform), 1, false, &value[0].x); }
    void Set(Uniform uniform, const glm::vec4& value) const { glUniform4fv(At(uniform), 1, &value.x); }
    void Set(Uniform uniform, const glm::vec3& value) const { glUniform3fv(At(uniform), 1, &value.x); }

private:
    GLint At(Uniform uniform) const { return locations[static_cast<std::size_t>(uniform)]; }

    GLuint name;
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> locations{};
};

/// Compiles each program when it is first asked for: on a software driver every one costs tens of milliseconds.
class Programs {
public:
    const Program& Use(ProgramKind kind, unsigned features);

private:
    std::map<std::pair<ProgramKind, unsigned>, Program> programs;
};

} // namespace Tolva::Engine::Gl
