/*
 * Declares the component that joins the options panel to the game. Construct hands it the services
 * it works with, and the rows are then added group by group, each with a label, a category and a
 * control. The small const helpers make those controls or find the scene objects that they act on.
 * The handlers it registers are kept together, so that OnDestroy can drop them in one call.
 */
#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "sdk/options/IOptionsPanel.h"

#include <optional>
#include <string>

namespace Tolva::Ads {
// The names are enough here, because Services holds references; a source file that calls into
// these types needs their full headers.
class IAdsController;
}

namespace Tolva::Analytics {
class DebugFpsCounter;
}
namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::Device {
class IRenderingSettings;
class PerformanceService;
} // namespace Tolva::Device

namespace Tolva::Engine {
struct CameraEffects;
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
    // String literals last for the whole run, so the bare pointer that Add takes as its category
    // cannot dangle.
    static constexpr const char* UtilitiesCategory = "Utilities";
    static constexpr const char* PostProcessingCategory = "Post Processing";
    static constexpr const char* SkinsCategory = "Skins";
    static constexpr const char* LevelsCategory = "Levels";
    static constexpr const char* GameplayCategory = "Gameplay";
    static constexpr const char* AdsCategory = "Ads";
    static constexpr const char* UserConfigurationCategory = "User Configuration";

    // A reference can be neither empty nor rebound, so every service must be given at once and
    // must outlive the component.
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

    // No parameter mentions Signal, so the caller has to name it, as in Firing<SomeSignal>().
    template <typename Signal>
    Sdk::ButtonOption Firing() const;
    Sdk::SwitchOption StoredFlag(const char* key, int defaultValue) const;
    Sdk::SwitchOption Multisampling(int samples) const;
    Sdk::NumberOption LevelIndexOption() const;
    Sdk::NumberOption SettingsIndexOption(int count) const;
    std::string GameplaySettingsIds() const;

    void UpdatePostProcess() const;
    Engine::SceneObject& GroundObject() const;
    Analytics::DebugFpsCounter& FpsObject() const;
    Engine::CameraEffects& PostProcessLayer() const;
    // Gives the flag itself and not a copy, so the caller can set it as well as read it.
    bool& AmbientOcclusionComponent() const;

    // Empty at first, because a struct of references has no default value. Nor can it be assigned,
    // so it has to be put in with emplace.
    std::optional<Services> services;
    bool isTestCrash = false;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::ServiceMenu
