#pragma once

#include "sdk/native/INativeBridge.h"

#include <string>

namespace Tolva::Engine {
struct ApplicationInfo;
class AssetFiles;
class ISystem;
class Screen;
class SettingsSection;
class WorkerPool;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

struct NativeBridgeSettings {
    void Read(Engine::SettingsSection& section);

    /// From 33 on, notifications need the player's permission.
    int sdkVersion = 32;
    bool hasAdvertisingId = true;
    double advertisingIdLatency = 0.0; ///< In seconds.
};

/// Makes bridges that answer from the machine the game runs on.
/// Their device ids come from the install's random identifier, so they say nothing about that machine.
class LocalActivity final : public IActivity {
public:
    struct Parts {
        const Engine::ApplicationInfo& application;
        const Engine::ISystem& system;
        const Engine::Screen& screen;
        const Engine::AssetFiles& assets;
        Engine::WorkerPool& workers;
        std::string installIdentifier;
    };

    LocalActivity(Parts parts, const NativeBridgeSettings& settings);

    std::unique_ptr<INativeBridge> NewBridge(std::string_view className) override;

private:
    Parts parts;
    NativeBridgeSettings settings;
};

} // namespace Tolva::Sdk
