#pragma once

#include "engine/platform/DeviceFacts.h"
#include "engine/runtime/JsonFwd.h"

#include <string>

namespace Tolva::Device {

/// How much each difference from the reference device counts.
struct HardwareComparisonWeights {
    bool initialized = true;
    float desktopWeight = 1.0f;
    float consoleWeight = 1.0f;
    float handheldWeight = 0.7f;
    int ignoreCoresAbove = 2;
    float gpuMultithreadPenalty = 0.5f;
    float computePenalty = 0.5f;
    float imageEffectPenalty = 0.25f;
    float shadowPenalty = 0.9f;
};

/// The facts that a device is scored by. Memory is in MB and the clock in MHz.
struct SimpleHardwareInfo {
    static SimpleHardwareInfo From(const Engine::HardwareFacts& facts);

    /// Back to the empty values, and no longer `initialized`.
    void Clear() { *this = {.initialized = false}; }
    std::string ToString() const;

    bool initialized = true;
    Engine::DeviceType deviceType = Engine::DeviceType::Unknown;
    Engine::GraphicsApi gpuDeviceType = Engine::GraphicsApi::Null;
    int gpuMemory = -1;
    bool gpuMultiThread = false;
    int gpuShaderLevel = -1;
    int maxTextureSize = -1;
    int systemMemory = -1;
    int processorCount = -1;
    int processorFrequency = -1;
    bool supportsComputeShaders = false;
    bool supportsImageEffects = false;
    bool supportsShadows = false;
    float SLIScalar = 1.0f;
};

/// The detailed description of a device, for testers.
struct ComplexHardwareInfo {
    static ComplexHardwareInfo From(const Engine::HardwareFacts& facts, std::string deviceId);

    std::string ToString() const;

    std::string deviceModel;
    std::string deviceName;
    Engine::DeviceType deviceType = Engine::DeviceType::Unknown;
    std::string deviceID;
    int gpuDeviceID = -1;
    std::string gpuDeviceName;
    Engine::GraphicsApi gpuDeviceType = Engine::GraphicsApi::Null;
    std::string gpuDeviceVendor;
    int gpuDeviceVendorID = -1;
    std::string gpuDeviceVersion;
    int gpuMemory = -1;
    bool gpuMultiThread = false;
    int gpuShaderLevel = -1;
    int maxTextureSize = -1;
    std::string npotSupport;
    std::string operatingSystem;
    int processorCount = -1;
    int processorFrequency = -1;
    std::string processorType;
    int supportedRenderTargetCount = -1;
    bool supports2DArrayTextures = false;
    bool supports3DTextures = false;
    bool supportsAudio = false;
    bool supportsComputeShaders = false;
    bool supportsGyroscope = false;
    bool supportsImageEffects = false;
    bool supportsInstancing = false;
    bool supportsLocationService = false;
    bool supportsMotionVectors = false;
    bool supportsRawShadowDepthSampling = false;
    bool supportsRenderToCubemap = false;
    bool supportsShadows = false;
    bool supportsSparseTextures = false;
    bool supportsVibration = false;
    int systemMemory = -1;
};

/// A weight that is left out keeps its default; a reference device must be given whole.
void from_json(const Engine::Json& json, HardwareComparisonWeights& weights);
void from_json(const Engine::Json& json, SimpleHardwareInfo& info);

} // namespace Tolva::Device
