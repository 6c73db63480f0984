#pragma once

#include "engine/platform/DeviceFacts.h"
#include "engine/platform/Screen.h"

#include <optional>
#include <string>
#include <vector>

namespace Tolva::Engine {

class SettingsSection;

/// The settings' "device" section: what to believe in place of the machine's own answers.
struct DeviceSettings {
    struct Hardware {
        std::optional<int> systemMemory;
        std::optional<int> processorCount;
        std::optional<int> processorFrequency;
        std::optional<int> gpuMemory;
        std::optional<bool> gpuMultiThread;
        std::optional<int> gpuShaderLevel;
        std::optional<int> maxTextureSize;
        std::optional<bool> supportsComputeShaders;
        std::optional<bool> supportsImageEffects;
        std::optional<bool> supportsShadows;

        void Read(SettingsSection& section);
    };

    /// Each edge is from 0 to the side of the largest window.
    struct SafeArea : Screen::Insets {
        static constexpr int LARGEST_WINDOW_SIDE = 8192;

        void Read(SettingsSection& section);
        /// Throws std::runtime_error, naming the setting, when the edges leave nothing of a window of that size.
        void CheckFits(glm::ivec2 windowSize) const;
    };

    std::optional<std::string> locale;
    std::optional<std::string> timeZone;
    std::optional<bool> internetReachable;
    /// Link schemes that count as handled, besides those that the desktop knows.
    std::vector<std::string> handledSchemes;
    SafeArea safeArea;
    Hardware hardware;

    void Read(SettingsSection& section);
    DeviceFacts Override(DeviceFacts facts) const;
};

} // namespace Tolva::Engine
