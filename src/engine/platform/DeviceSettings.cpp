#include "engine/platform/DeviceSettings.h"

#include "engine/platform/SettingsSection.h"

namespace Tolva::Engine {

void DeviceSettings::Hardware::Read(SettingsSection& section) {
    section.Read("system_memory", systemMemory);
    section.Read("processor_count", processorCount);
    section.Read("processor_frequency", processorFrequency);
    section.Read("gpu_memory", gpuMemory);
    section.Read("gpu_multi_thread", gpuMultiThread);
    section.Read("gpu_shader_level", gpuShaderLevel);
    section.Read("max_texture_size", maxTextureSize);
    section.Read("supports_compute_shaders", supportsComputeShaders);
    section.Read("supports_image_effects", supportsImageEffects);
    section.Read("supports_shadows", supportsShadows);
}

void DeviceSettings::SafeArea::Read(SettingsSection& section) {
    section.Read("left", left);
    section.Read("right", right);
    section.Read("top", top);
    section.Read("bottom", bottom);
}

void DeviceSettings::Read(SettingsSection& section) {
    section.Read("locale", locale);
    section.Read("time_zone", timeZone);
    section.Read("internet_reachable", internetReachable);
    section.Read("handled_schemes", handledSchemes);
    section.Read("safe_area", safeArea);
    section.Read("hardware", hardware);
}

DeviceFacts DeviceSettings::Override(DeviceFacts facts) const {
    const auto apply = [](auto& fact, const auto& setting) { fact = setting.value_or(fact); };
    apply(facts.locale, locale);
    apply(facts.timeZone, timeZone);
    apply(facts.hardware.systemMemory, hardware.systemMemory);
    apply(facts.hardware.processorCount, hardware.processorCount);
    apply(facts.hardware.processorFrequency, hardware.processorFrequency);
    apply(facts.hardware.gpuMemory, hardware.gpuMemory);
    apply(facts.hardware.gpuMultiThread, hardware.gpuMultiThread);
    apply(facts.hardware.gpuShaderLevel, hardware.gpuShaderLevel);
    apply(facts.hardware.maxTextureSize, hardware.maxTextureSize);
    apply(facts.hardware.supportsComputeShaders, hardware.supportsComputeShaders);
    apply(facts.hardware.supportsImageEffects, hardware.supportsImageEffects);
    apply(facts.hardware.supportsShadows, hardware.supportsShadows);
    return facts;
}

} // namespace Tolva::Engine
