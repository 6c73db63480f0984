#pragma once

#include <filesystem>
#include <string>

namespace Tolva::Engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };
enum class GraphicsApi { Null, OpenGLES3 };

/// What the hardware says of itself. The defaults are the fixed machine of the driver and the tests: a software
/// rasteriser on a small computer. Memory is in MB, the clock in MHz, and what cannot be known is 0.
struct HardwareFacts {
    /// It has none of its own, and counts as the smallest of GPUs however much the computer has.
    static constexpr int SOFTWARE_RASTERISER_MEMORY = 128;

    std::string deviceModel = "Virtual device";
    std::string deviceName = "virtual";
    DeviceType deviceType = DeviceType::Desktop;
    std::string operatingSystem = "Linux";
    int systemMemory = 8192;

    std::string processorType = "Virtual processor";
    int processorCount = 4;
    int processorFrequency = 2400;

    GraphicsApi gpuDeviceType = GraphicsApi::OpenGLES3;
    int gpuDeviceID = 0;
    int gpuDeviceVendorID = 0;
    std::string gpuDeviceName = "Virtual rasteriser";
    std::string gpuDeviceVendor = "None";
    std::string gpuDeviceVersion = "OpenGL ES 3.0";
    /// GL ES cannot tell a GPU's, so it counts as a quarter of the system's.
    int gpuMemory = SOFTWARE_RASTERISER_MEMORY;
    /// Whether drawing runs apart from the game's own processors, as it does on any real GPU.
    bool gpuMultiThread = false;
    /// 35 for GL ES 3.0, 45 for 3.1, 50 for 3.2.
    int gpuShaderLevel = 35;
    int maxTextureSize = 8192;
    int supportedRenderTargetCount = 4;
    bool supportsComputeShaders = false;
    bool supportsImageEffects = true;
    bool supportsShadows = true;

    bool supportsAudio = false;
    bool supportsVibration = false;
};

struct DeviceFacts {
    /// A language tag: "en-US", or "de" when the system names no region.
    std::string locale = "en-US";
    /// A name from the time zone database.
    std::string timeZone = "UTC";
    std::filesystem::path cacheDirectory;
    HardwareFacts hardware;
};

} // namespace Tolva::Engine
