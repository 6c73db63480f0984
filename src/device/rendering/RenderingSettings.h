#pragma once

#include "contracts/device/IPerformanceService.h"
#include "contracts/device/IRenderingSettings.h"
#include "engine/runtime/Event.h"

namespace Tolva::Engine {
class Screen;
}

namespace Tolva::Device {

/// Suits the drawing to the performance group. Low draws 720 pixels across the window's shorter side and goes without
/// effects; High draws at the window's own size. Neither touches the window, and both follow its resizes.
class AndroidRenderingSettings final : public IRenderingSettings {
public:
    AndroidRenderingSettings(IPerformanceService& performanceService, Engine::Screen& screen)
        : performanceService(performanceService), screen(screen) {}

    bool IsAmbientOcclusionAvailable() const override { return false; }
    bool IsFxaaAvailable() const override { return IsHigh(); }
    bool IsShadowsAvailable() const override { return IsHigh(); }
    const Engine::Event<>& SettingsChanged() const override { return settingsChanged; }

    /// Applies the group if it is known, and otherwise every group that the service announces from now on.
    void Configure() override;

private:
    bool IsHigh() const { return performanceService.CurrentGroup() == PerformanceGroup::High; }
    void Apply(PerformanceGroup group);
    void LowerResolution();

    IPerformanceService& performanceService;
    Engine::Screen& screen;
    Engine::Event<> settingsChanged;
    Engine::Subscription groupChanged;
    Engine::Subscription screenChanged;
};

/// For a platform whose devices can all afford the effects.
class IosRenderingSettings final : public IRenderingSettings {
public:
    bool IsAmbientOcclusionAvailable() const override { return false; }
    bool IsFxaaAvailable() const override { return true; }
    bool IsShadowsAvailable() const override { return true; }
    const Engine::Event<>& SettingsChanged() const override { return settingsChanged; }
    void Configure() override {}

private:
    Engine::Event<> settingsChanged;
};

} // namespace Tolva::Device
