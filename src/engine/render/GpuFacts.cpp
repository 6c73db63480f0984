/*
 * Asks the current GL context for its names and limits, and derives the remaining facts from the
 * version and the renderer's name. A context must be current, and `systemMemory` must be filled in
 * beforehand.
 */
#include "engine/render/GpuFacts.h"

#include "engine/platform/DeviceFacts.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace Tolva::Engine {
namespace {

std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // `glGetString` gives null on an error, from which no string may be built.
    return text != nullptr ? text : "";
}

int GlNumber(GLenum name) {
    // Stays 0 if the query fails.
    GLint number = 0;
    glGetIntegerv(name, &number);
    return number;
}

} // namespace

void DescribeGpu(HardwareFacts& facts) {
    facts.gpuDeviceName = GlText(GL_RENDERER);
    facts.gpuDeviceVendor = GlText(GL_VENDOR);
    facts.gpuDeviceVersion = GlText(GL_VERSION);
    facts.maxTextureSize = GlNumber(GL_MAX_TEXTURE_SIZE);
    facts.supportedRenderTargetCount = GlNumber(GL_MAX_DRAW_BUFFERS);

    static constexpr int SHADER_LEVELS[] = {35, 45, 50};
    // Clamped to stay inside the table. Minor version 1 gives level 45 and compute shaders, which
    // OpenGL ES has from 3.1 on.
    const int minorVersion = std::clamp(GlNumber(GL_MINOR_VERSION), 0, 2);
    facts.gpuShaderLevel = SHADER_LEVELS[minorVersion];
    facts.supportsComputeShaders = minorVersion >= 1;

    const bool isSoftware = IsSoftwareRasteriser();
    facts.gpuMultiThread = !isSoftware;
    facts.gpuMemory = isSoftware ? HardwareFacts::SOFTWARE_RASTERISER_MEMORY : facts.systemMemory / 4;
}

bool IsSoftwareRasteriser() {
    static constexpr std::string_view NAMES[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
    const std::string renderer = GlText(GL_RENDERER);
    return std::ranges::any_of(NAMES, [&](std::string_view name) { return renderer.find(name) != std::string::npos; });
}

} // namespace Tolva::Engine
