#include "engine/platform/DeviceSettings.h"

#include "engine/platform/SettingsSection.h"
#include "engine/text/Ascii.h"
#include "engine/text/LanguageTag.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Tolva::Engine {

namespace {

/// Each part of a name, between its separators, is one to `longest` characters that `fits`. An empty name has no
/// parts, and so passes.
bool IsMadeOfParts(std::string_view name, char separator, size_t longest, const auto& fits) {
    return std::ranges::all_of(std::views::split(name, separator), [&](const auto& part) {
        return !std::ranges::empty(part) && std::ranges::size(part) <= longest && std::ranges::all_of(part, fits);
    });
}

/// Such as "UTC", "Europe/Madrid" or "Etc/GMT+5", as the zone database names its files. Every part starts with a
/// letter, so that no name leads out of the database.
bool IsZoneName(std::string_view zone) {
    static constexpr size_t LONGEST_PART = 32;
    const auto fits = [](char letter) {
        return Ascii::IsLetterOrDigit(letter) || letter == '_' || letter == '-' || letter == '+';
    };
    return !zone.empty() && IsMadeOfParts(zone, '/', LONGEST_PART, fits) &&
           std::ranges::all_of(std::views::split(zone, '/'),
                               [](const auto& part) { return Ascii::IsLetter(*part.begin()); });
}

} // namespace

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
    for (const auto& [key, edge] : {std::pair{"left", &left}, {"right", &right}, {"top", &top}, {"bottom", &bottom}}) {
        section.Read(key, *edge);
        if (!(*edge >= 0.0f && *edge <= static_cast<float>(LARGEST_WINDOW_SIDE))) {
            section.Reject(key, fmt::format("must be from 0 to {} pixels", LARGEST_WINDOW_SIDE));
        }
    }
}

void DeviceSettings::SafeArea::CheckFits(glm::ivec2 windowSize) const {
    if (left + right >= static_cast<float>(windowSize.x) || top + bottom >= static_cast<float>(windowSize.y)) {
        throw std::runtime_error(fmt::format("the setting \"device.safe_area\" leaves nothing of a {}x{} window",
                                             windowSize.x, windowSize.y));
    }
}

void DeviceSettings::Read(SettingsSection& section) {
    section.Read("locale", locale);
    if (locale && !LanguageTag::Parse(*locale)) {
        section.Reject("locale", "must be a language tag, such as de-AT");
    }
    section.Read("time_zone", timeZone);
    if (timeZone && !IsZoneName(*timeZone)) {
        section.Reject("time_zone", "must name a zone, such as Europe/Madrid");
    }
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
