#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "sdk/options/IOptionsPanel.h"

#include <optional>
#include <string>

namespace Tolva::Ads {
class IAdsController;
}

namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::Device {
class IRenderingSettings;
class PerformanceService;
} // namespace Tolva::Device

namespace Tolva::Engine {
class Camera;
class ISystem;
class KeyValueStore;
class SignalBus;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class IGameplaySettingsProvider;
class IHiddenContentService;
} // namespace Tolva::Gameplay

namespace Tolva::Sdk {
class IMediationSdk;
}

namespace Tolva::ServiceMenu {

/// Fills the options panel with the testers' options when it starts, and carries them out. It lives until the end.
/// Those that act on the board's objects throw std::logic_error until the gameplay scene is loaded.
class ServiceMenuActions final : public Engine::Component {
public:
    static constexpr const char* UTILITIES_CATEGORY = "Utilities";
    static constexpr const char* POST_PROCESSING_CATEGORY = "Post Processing";
    static constexpr const char* SKINS_CATEGORY = "Skins";
    static constexpr const char* LEVELS_CATEGORY = "Levels";
    static constexpr const char* GAMEPLAY_CATEGORY = "Gameplay";
    static constexpr const char* ADS_CATEGORY = "Ads";
    static constexpr const char* USER_CONFIGURATION_CATEGORY = "User Configuration";

    struct Services {
        Ads::IAdsController& ads;
        const Device::IRenderingSettings& renderingSettings;
        Engine::SignalBus& signalBus;
        const Device::PerformanceService& performanceService;
        Gameplay::IHiddenContentService& hiddenContentService;
        Core::IPreferences& preferences;
        const Gameplay::IGameplaySettingsProvider& gameplaySettingsProvider;
        Sdk::IOptionsPanel& panel;
        Sdk::IMediationSdk& mediation;
        Engine::KeyValueStore& store;
        Engine::ISystem& system;
    };

    void Construct(const Services& injected);

    void CopyToClipboard(const std::string& text) const;

private:
    void Start() override;
    void OnDestroy() override { subscriptions.Clear(); }
    void OnPanelVisibilityChanged(bool isVisible);

    // In the order of their rows.
    void AddActionOptions();
    void AddProgressOptions();
    void AddPictureOptions();
    void AddFrameAndServiceOptions();
    void Add(std::string label, const char* category, Sdk::Option::Control control);

    template <typename Signal>
    Sdk::ButtonOption Firing() const;
    Sdk::SwitchOption StoredFlag(const char* key, int defaultValue) const;
    Sdk::SwitchOption Multisampling(int samples) const;
    Sdk::NumberOption LevelIndexOption() const;
    Sdk::NumberOption SettingsIndexOption(int count) const;
    std::string GameplaySettingsIds() const;

    void UpdatePostProcess() const;
    Engine::Camera& MainCamera() const;
    template <typename T>
    T& Locate() const;

    std::optional<Services> services;
    bool isTestCrash = false;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::ServiceMenu
