/*
 * Turns the facts that the engine reports about a device into two records, a short one that scores
 * are worked out from and a long one for reading, and prints both as text. It also fills the
 * weights and the reference device from JSON. Enumerations pass through two name tables in both
 * directions: Text finds the name at the index of the value, and Named finds the value at the
 * position of the name. The records and the JSON therefore depend on the tables keeping the order
 * of the enumerations. A name that is not in its table ends in an exception, not in a default.
 */
#include "device/performance/HardwareRecords.h"

#include "engine/runtime/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace Tolva::Device {
namespace {

// In the order of their enumerations.
constexpr std::array<std::string_view, 4> DEVICE_TYPES{"Unknown", "Handheld", "Console", "Desktop"};
// Named turns a position in this table straight into a GraphicsApi, so swapping two entries would
// silently change what a stored reference device means.
constexpr std::array<std::string_view, 2> GRAPHICS_APIS{"Null", "OpenGLES3"};

// The capitalised words are spelled out here because fmt would print a bool as "true" or "false".
std::string_view Text(bool value) {
    return value ? "True" : "False";
}

// The value of the enumerator is the index, so a new device type needs an entry in the table.
// Without one, at throws std::out_of_range instead of reading past the end.
std::string_view Text(Engine::DeviceType type) {
    return DEVICE_TYPES.at(static_cast<std::size_t>(type));
}

std::string_view Text(Engine::GraphicsApi api) {
    return GRAPHICS_APIS.at(static_cast<std::size_t>(api));
}

// The reverse of Text. With DEVICE_TYPES, "Console" is found at index 2 and becomes the device
// type whose value is 2. The comparison is exact, so "console" is not found and throws.
template <typename Enum, std::size_t COUNT>
Enum Named(const Engine::Json& name, const std::array<std::string_view, COUNT>& names) {
    const auto found = std::ranges::find(names, name.get<std::string>());
    if (found == names.end()) {
        throw std::runtime_error("The reference device has an unknown value: " + Engine::ToText(name));
    }
    // Correct only while the enumerators count up from 0 without gaps, in step with the table.
    return static_cast<Enum>(found - names.begin());
}

} // namespace

// Two fields are not in this list and keep the defaults of the struct: initialized stays true and
// SLIScalar stays 1. Designated initialisers must follow the order of declaration, so a field that
// moves in the header has to move here too.
SimpleHardwareInfo SimpleHardwareInfo::From(const Engine::HardwareFacts& facts) {
    return {.deviceType = facts.deviceType,
            .gpuDeviceType = facts.gpuDeviceType,
            .gpuMemory = facts.gpuMemory,
            .gpuMultiThread = facts.gpuMultiThread,
            .gpuShaderLevel = facts.gpuShaderLevel,
            .maxTextureSize = facts.maxTextureSize,
            .systemMemory = facts.systemMemory,
            .processorCount = facts.processorCount,
            .processorFrequency = facts.processorFrequency,
            .supportsComputeShaders = facts.supportsComputeShaders,
            .supportsImageEffects = facts.supportsImageEffects,
            .supportsShadows = facts.supportsShadows};
}

// The numbers in the braces are positions in the argument list, 0 to 12, so a value inserted in
// the middle shifts each number after it. The initialized flag is not printed.
std::string SimpleHardwareInfo::ToString() const {
    return fmt::format("DeviceType: {0} \nGPUDeviceType: {1} \nGPUMemory: {2} \nGPUMultiThread: {3} \n"
                       "GPUShaderLevel: {4} \nMaxTextureSize: {5} \nSystemMemory: {6} \nProcessorCount: {7} \n"
                       "ProcessorFrequency: {8} \nSupportsComputeShaders: {9} \nSupportsImageEffects: {10} \n"
                       "SupportsShadows: {11} \nSliScalar: {12}",
                       Text(deviceType), Text(gpuDeviceType), gpuMemory, Text(gpuMultiThread), gpuShaderLevel,
                       maxTextureSize, systemMemory, processorCount, processorFrequency, Text(supportsComputeShaders),
                       Text(supportsImageEffects), Text(supportsShadows), SLIScalar);
}

// The id comes from the caller because the facts are not its source here. It is taken by value and
// moved into the record, so a caller that passes a temporary pays for no copy.
ComplexHardwareInfo ComplexHardwareInfo::From(const Engine::HardwareFacts& facts, std::string deviceId) {
    // Some abilities come with every OpenGL ES 3 driver. The engine has no sensors, motion vectors or sparse textures.
    const bool hasEs3 = facts.gpuDeviceType == Engine::GraphicsApi::OpenGLES3;
    // The flags for gyroscope, location service, motion vectors and sparse textures are not listed
    // and so stay false. With the Null graphics API the five flags set from hasEs3 are false as
    // well, and npotSupport reads "None".
    return {.deviceModel = facts.deviceModel,
            .deviceName = facts.deviceName,
            .deviceType = facts.deviceType,
            .deviceID = std::move(deviceId),
            .gpuDeviceID = facts.gpuDeviceID,
            .gpuDeviceName = facts.gpuDeviceName,
            .gpuDeviceType = facts.gpuDeviceType,
            .gpuDeviceVendor = facts.gpuDeviceVendor,
            .gpuDeviceVendorID = facts.gpuDeviceVendorID,
            .gpuDeviceVersion = facts.gpuDeviceVersion,
            .gpuMemory = facts.gpuMemory,
            .gpuMultiThread = facts.gpuMultiThread,
            .gpuShaderLevel = facts.gpuShaderLevel,
            .maxTextureSize = facts.maxTextureSize,
            .npotSupport = hasEs3 ? "Full" : "None",
            .operatingSystem = facts.operatingSystem,
            .processorCount = facts.processorCount,
            .processorFrequency = facts.processorFrequency,
            .processorType = facts.processorType,
            .supportedRenderTargetCount = facts.supportedRenderTargetCount,
            .supports2DArrayTextures = hasEs3,
            .supports3DTextures = hasEs3,
            .supportsAudio = facts.supportsAudio,
            .supportsComputeShaders = facts.supportsComputeShaders,
            .supportsImageEffects = facts.supportsImageEffects,
            .supportsInstancing = hasEs3,
            .supportsRawShadowDepthSampling = hasEs3,
            .supportsRenderToCubemap = hasEs3,
            .supportsShadows = facts.supportsShadows,
            .supportsVibration = facts.supportsVibration,
            .systemMemory = facts.systemMemory};
}

// Prints 35 values, numbered 0 to 34 in the order of the arguments. The labels are plain text
// inside the format, so a swapped pair of arguments would compile and show up only as a wrong
// label. The result contains the device id.
std::string ComplexHardwareInfo::ToString() const {
    return fmt::format("DeviceModel: {0} \nDeviceName: {1} \nDeviceType: {2} \nDeviceID: {3} \nGPUDeviceID: {4} \n"
                       "GPUDeviceName: {5} \nGPUDeviceType: {6} \nGPUDeviceVendor: {7} \nGPUDeviceVendorID: {8} \n"
                       "GPUDeviceVersion: {9} \nGPUMemory: {10} \nGPUMultiThread: {11} \nGPUShaderLevel: {12} \n"
                       "MaxTextureSize: {13} \nNPOTSupport: {14} \nOperatingSystem: {15} \nProcessorCount: {16} \n"
                       "ProcessorFrequency: {17} \nProcessorType: {18} \nSupportedRenderTargetCount: {19} \n"
                       "Supports2DArrayTextures: {20} \nSupports3DTextures: {21} \nSupportsAudio: {22} \n"
                       "SupportsComputeShaders: {23} \nSupportsGyroscope: {24} \nSupportsImageEffects: {25} \n"
                       "SupportsInstancing: {26} \nSupportsLocationService: {27} \nSupportsMotionVectors: {28} \n"
                       "SupportsRawShadowDepthSampling: {29} \nSupportsRenderToCubemap: {30} \nSupportsShadows: {31} \n"
                       "SupportsSparseTextures: {32} \nSupportsVibration: {33} \nSystemMemory: {34}",
                       deviceModel, deviceName, Text(deviceType), deviceID, gpuDeviceID, gpuDeviceName,
                       Text(gpuDeviceType), gpuDeviceVendor, gpuDeviceVendorID, gpuDeviceVersion, gpuMemory,
                       Text(gpuMultiThread), gpuShaderLevel, maxTextureSize, npotSupport, operatingSystem,
                       processorCount, processorFrequency, processorType, supportedRenderTargetCount,
                       Text(supports2DArrayTextures), Text(supports3DTextures), Text(supportsAudio),
                       Text(supportsComputeShaders), Text(supportsGyroscope), Text(supportsImageEffects),
                       Text(supportsInstancing), Text(supportsLocationService), Text(supportsMotionVectors),
                       Text(supportsRawShadowDepthSampling), Text(supportsRenderToCubemap), Text(supportsShadows),
                       Text(supportsSparseTextures), Text(supportsVibration), systemMemory);
}

// The fallback for each key is what the field already holds, so the defaults live in the struct
// alone. For a fresh object, {"handheldWeight": 0.5} changes that weight to 0.5 and leaves
// ignoreCoresAbove at 2. The initialized flag is not read.
void from_json(const Engine::Json& json, HardwareComparisonWeights& weights) {
    weights.desktopWeight = json.value("desktopWeight", weights.desktopWeight);
    weights.consoleWeight = json.value("consoleWeight", weights.consoleWeight);
    weights.handheldWeight = json.value("handheldWeight", weights.handheldWeight);
    weights.ignoreCoresAbove = json.value("ignoreCoresAbove", weights.ignoreCoresAbove);
    weights.gpuMultithreadPenalty = json.value("gpuMultithreadPenalty", weights.gpuMultithreadPenalty);
    weights.computePenalty = json.value("computePenalty", weights.computePenalty);
    weights.imageEffectPenalty = json.value("imageEffectPenalty", weights.imageEffectPenalty);
    weights.shadowPenalty = json.value("shadowPenalty", weights.shadowPenalty);
}

// A missing key throws at the first one that is not found, and the fields read before it have
// already been written. After an exception the record is half filled and should be dropped.
void from_json(const Engine::Json& json, SimpleHardwareInfo& info) {
    info.deviceType = Named<Engine::DeviceType>(json.at("deviceType"), DEVICE_TYPES);
    info.gpuDeviceType = Named<Engine::GraphicsApi>(json.at("gpuDeviceType"), GRAPHICS_APIS);
    json.at("gpuMemory").get_to(info.gpuMemory);
    json.at("gpuMultiThread").get_to(info.gpuMultiThread);
    json.at("gpuShaderLevel").get_to(info.gpuShaderLevel);
    json.at("maxTextureSize").get_to(info.maxTextureSize);
    json.at("systemMemory").get_to(info.systemMemory);
    json.at("processorCount").get_to(info.processorCount);
    json.at("processorFrequency").get_to(info.processorFrequency);
    json.at("supportsComputeShaders").get_to(info.supportsComputeShaders);
    json.at("supportsImageEffects").get_to(info.supportsImageEffects);
    json.at("supportsShadows").get_to(info.supportsShadows);
    // This key begins with capitals, unlike the others. From leaves the field at 1, so a reference
    // device can carry a factor that a record made from facts does not.
    json.at("SLIScalar").get_to(info.SLIScalar);
}

} // namespace Tolva::Device
