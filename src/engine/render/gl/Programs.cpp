/*
 * Turns a kind and a set of feature bits into a linked GL program, and keeps each one for the next
 * request. The constructor writes the features as a preamble, compiles both stages behind it,
 * links, then looks up the uniforms and ties the samplers to their units once. Drawing code only
 * has to select a program and set values.
 */
#include "engine/render/gl/Programs.h"

#include "engine/render/gl/ShaderSources.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Tolva::Engine::Gl {
namespace {

// In the order of their enumerations.
constexpr const char* FEATURE_NAMES[] = {"TEXTURED", "TINTED",    "LIT",   "DECAL", "SHADOWED",
                                         "CATCHER",  "GREYSCALE", "SHINE", "FXAA",  "OCCLUSION"};
constexpr const char* UNIFORM_NAMES[] = {"uToClip",     "uToWorld", "uNormalToWorld", "uToShadow", "uColor",
                                         "uDecalColor", "uLight",   "uViewer",        "uHalfway",  "uParams"};
// A sampler's place here is the number of the texture unit it reads: uTexture 0, uDecal 1, uDepth
// 2.
constexpr const char* SAMPLER_NAMES[] = {"uTexture", "uDecal", "uDepth"};
constexpr ShaderSource SOURCES[] = {MESH_SOURCE, LIST_SOURCE, POST_SOURCE};

// A failed compile is not noticed here. It makes the link fail, and the constructor then collects
// the logs.
void Attach(GLuint program, GLenum stage, const std::string& preamble, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {preamble.c_str(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on for as long as it is attached.
}

// The shaders can still be asked for their logs because the program holds them attached. Each log
// is cut at 1023 characters.
std::string ComplaintsAbout(GLuint program) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    std::string complaints = log;
    GLuint shaders[2] = {};
    glGetAttachedShaders(program, 2, nullptr, shaders);
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        complaints += log;
    }
    return complaints;
}

} // namespace

Program::Program(ProgramKind kind, unsigned features) : name(glCreateProgram()) {
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (std::size_t i = 0; i < std::size(FEATURE_NAMES); ++i) {
        // Each name is defined, as 0 or 1, because GLSL ES rejects an unknown name in `#if`.
        // Features 5, binary 101, turn on TEXTURED and LIT.
        preamble += fmt::format("#define {} {}\n", FEATURE_NAMES[i], features >> i & 1);
    }
    const ShaderSource& source = SOURCES[static_cast<std::size_t>(kind)];
    Attach(name, GL_VERTEX_SHADER, preamble, source.vertex);
    Attach(name, GL_FRAGMENT_SHADER, preamble, source.fragment);
    glLinkProgram(name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        const std::string complaints = ComplaintsAbout(name);
        // The destructor does not run when the constructor throws.
        glDeleteProgram(name);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", complaints));
    }
    for (std::size_t i = 0; i < locations.size(); ++i) {
        // A uniform that the program lacks gets -1, which the glUniform calls ignore.
        locations[i] = glGetUniformLocation(name, UNIFORM_NAMES[i]);
    }
    // glUniform1i writes to the program in use, so this has to come first.
    Use();
    for (std::size_t unit = 0; unit < std::size(SAMPLER_NAMES); ++unit) {
        glUniform1i(glGetUniformLocation(name, SAMPLER_NAMES[unit]), static_cast<GLint>(unit));
    }
}

const Program& Programs::Use(ProgramKind kind, unsigned features) {
    // Builds in place, and only for a new key, as a Program cannot be copied. Map nodes stay put,
    // so references handed out earlier remain valid.
    const Program& program = programs.try_emplace({kind, features}, kind, features).first->second;
    program.Use();
    return program;
}

} // namespace Tolva::Engine::Gl
