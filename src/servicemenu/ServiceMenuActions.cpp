#include "servicemenu/ServiceMenuActions.h"

#include "analytics/stats/DebugFpsCounter.h"
#include "contracts/ads/IAdsController.h"
#include "contracts/core/CompositeBool.h"
#include "contracts/core/IPreferences.h"
#include "contracts/core/PreferenceKeys.h"
#include "contracts/device/IRenderingSettings.h"
#include "contracts/gameplay/DebugSignals.h"
#include "contracts/gameplay/IGameplaySettingsProvider.h"
#include "contracts/gameplay/IHiddenContentService.h"
#include "core/logging/DevLog.h"
#include "device/performance/PerformanceService.h"
#include "device/pushes/BasicPushScheduler.h"
#include "device/rendering/OnDemandRenderingService.h"
#include "engine/platform/ISystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SignalBus.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/board/ground/Ground.h"
#include "sdk/mediation/IMediationSdk.h"
#include "servicemenu/DeviceInfoText.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tolva::ServiceMenu {

using Sdk::ButtonOption;
using Sdk::NumberOption;
using Sdk::SwitchOption;
using Sdk::TextOption;
namespace Keys = Core::PreferenceKeys;

template <typename Signal>
ButtonOption ServiceMenuActions::Firing() const {
    return {[this] { services->signalBus.Fire<Signal>(); }};
}

template <typename T>
T& ServiceMenuActions::Locate() const {
    T* found = GetWorld().Find<T>(Engine::Search::IncludeInactive);
    if (found == nullptr) {
        throw std::logic_error("the gameplay scene is not loaded");
    }
    return *found;
}

void ServiceMenuActions::Construct(const Services& injected) {
    services.emplace(injected);
    subscriptions += services->panel.AddSystemInfo("Application", "Safe Area", [this] {
        const Engine::Rect area = GetWorld().GetScreen().SafeArea();
        return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", area.position.x, area.position.y,
                           area.size.x, area.size.y);
    });
}

void ServiceMenuActions::CopyToClipboard(const std::string& text) const {
    Core::DevLog::Info("[CopyToClipboard] " + text);
    services->system.SetClipboard(text);
}

void ServiceMenuActions::Start() {
    services->panel.Initialize();
    subscriptions +=
        services->panel.VisibilityChanged().Subscribe([this](bool isVisible) { OnPanelVisibilityChanged(isVisible); });
    AddActionOptions();
    AddProgressOptions();
    AddPictureOptions();
    AddFrameAndServiceOptions();
}

void ServiceMenuActions::OnPanelVisibilityChanged(bool isVisible) {
    if (isVisible) {
        services->ads.IsBannerEnabled().GetBy(this).SetValue(false);
    } else {
        services->ads.IsBannerEnabled().ReleaseBy(this);
    }
}

void ServiceMenuActions::AddActionOptions() {
    Sdk::IMediationSdk& mediation = services->mediation;
    Add("Mediation Debugger", ADS_CATEGORY, ButtonOption{[this] { services->ads.OpenDebugMenu(); }});
    Add("Applovin Verbose Logs", ADS_CATEGORY,
        SwitchOption{[&mediation] { return mediation.IsVerboseLoggingEnabled(); },
                     [&mediation](bool on) { mediation.SetVerboseLogging(on); }});

    Add("Complete Level", LEVELS_CATEGORY, Firing<Gameplay::DebugLevelCompleteSignal>());
    Add("Skip Tutorial", LEVELS_CATEGORY, Firing<Gameplay::DebugSkipTutorialSignal>());
    Add("Pass 100 Levels", LEVELS_CATEGORY, Firing<Gameplay::DebugPass100LevelsSignal>());

    Add("Clear Settings", UTILITIES_CATEGORY, ButtonOption{[this] { services->store.DeleteAll(); }});
    Add("Test crash", UTILITIES_CATEGORY, ButtonOption{[this] { isTestCrash = true; }});

    const auto info = [this] { return services->performanceService.Debug_ComplexUserInfo(); };
    Add("COLUMNS Copy", USER_CONFIGURATION_CATEGORY,
        ButtonOption{[this, info] { CopyToClipboard(DeviceInfoText::Names(info())); }});
    Add("VALUES Copy", USER_CONFIGURATION_CATEGORY,
        ButtonOption{[this, info] { CopyToClipboard(DeviceInfoText::Values(info())); }});
    Add("ALL Copy", USER_CONFIGURATION_CATEGORY, ButtonOption{[this, info] { CopyToClipboard(info()); }});

    Add("iOS Firebase Debug", UTILITIES_CATEGORY, StoredFlag(Keys::DEBUG_FIREBASE_ON_KEY, 0));
    Add("Update Remote Config Once Per Day", UTILITIES_CATEGORY,
        StoredFlag(Keys::DEBUG_UPDATE_REMOTE_CONFIG_ONCE_PER_DAY_KEY, 1));
}

void ServiceMenuActions::AddProgressOptions() {
    Gameplay::IHiddenContentService& hiddenContent = services->hiddenContentService;
    Core::IPreferences& preferences = services->preferences;
    Add("Level Index", LEVELS_CATEGORY, LevelIndexOption());
    Add("Is Questions Enabled", LEVELS_CATEGORY,
        SwitchOption{[&hiddenContent] { return hiddenContent.IsHidden(); },
                     [&hiddenContent](bool on) { hiddenContent.SetVisibility(on); }});
    Add("Every level Special", LEVELS_CATEGORY,
        SwitchOption{[&preferences] { return preferences.EveryLevelSpecial(); },
                     [&preferences](bool on) { preferences.SetEveryLevelSpecial(on); }});

    const auto count = static_cast<int>(services->gameplaySettingsProvider.AvailableSettings().size());
    Add("Options", GAMEPLAY_CATEGORY, TextOption{[this] { return GameplaySettingsIds(); }});
    Add(fmt::format("Settings Index [0-{0}]", count - 1), GAMEPLAY_CATEGORY, SettingsIndexOption(count));
}

void ServiceMenuActions::AddPictureOptions() {
    const auto postEffect = [this](bool Engine::CameraEffects::*effect) {
        return SwitchOption{[this, effect] { return MainCamera().Effects().*effect; },
                            [this, effect](bool on) {
                                MainCamera().Effects().*effect = on;
                                UpdatePostProcess();
                            }};
    };
    if (services->renderingSettings.IsAmbientOcclusionAvailable()) {
        Add("Ambient Occlusion", POST_PROCESSING_CATEGORY, postEffect(&Engine::CameraEffects::ambientOcclusion));
    }
    Add("Ground", UTILITIES_CATEGORY,
        SwitchOption{[this] { return Locate<Gameplay::Ground>().Object().IsActiveInHierarchy(); },
                     [this](bool on) { Locate<Gameplay::Ground>().Object().SetActive(on); }});
    Add("Shadows", POST_PROCESSING_CATEGORY,
        SwitchOption{[this] { return MainCamera().Effects().hardShadows; },
                     [this](bool on) { MainCamera().Effects().hardShadows = on; }});
    Add("FXAA", POST_PROCESSING_CATEGORY, postEffect(&Engine::CameraEffects::fxaa));
    Add("MSAA 2", POST_PROCESSING_CATEGORY, Multisampling(2));
    Add("MSAA 4", POST_PROCESSING_CATEGORY, Multisampling(4));
}

void ServiceMenuActions::AddFrameAndServiceOptions() {
    using Analytics::DebugFpsCounter;
    using Device::OnDemandRenderingService;
    static constexpr const char* AMAZON_DEBUG_KEY = "amazon_debug";
    Ads::IAdsController& ads = services->ads;
    Engine::KeyValueStore& store = services->store;
    Engine::World& world = GetWorld();
    Engine::FramePacing& pacing = world.GetRuntime().Pacing();

    Add("Ads Enabled", UTILITIES_CATEGORY,
        SwitchOption{[&ads] { return ads.IsAdsEnabled(); }, [&ads](bool on) { ads.SetIsAdsEnabled(on); }});
    Add("Frame Rate 30", UTILITIES_CATEGORY,
        SwitchOption{
            [&pacing] { return pacing.TargetFrameRate() < 55; },
            [&pacing, &world](bool on) { pacing.SetTargetFrameRate(on ? 30 : world.GetScreen().RefreshRate()); }});
    Add("Show FPS", UTILITIES_CATEGORY,
        SwitchOption{[this] { return Locate<DebugFpsCounter>().IsCounterVisible(); },
                     [this](bool on) { Locate<DebugFpsCounter>().ShowCounter(on); }});
    Add("OnDemand Rendering", UTILITIES_CATEGORY,
        SwitchOption{[&world] { return OnDemandRenderingService::IsEnabled(world); },
                     [&world](bool on) { OnDemandRenderingService::SetIsEnabled(world, on); }});
    Add("OnDemand Render Interval", UTILITIES_CATEGORY,
        NumberOption{[&pacing] { return pacing.RenderFrameInterval(); }, {}});
    Add("Test push", UTILITIES_CATEGORY,
        ButtonOption{[this] { Locate<Device::BasicPushScheduler>().ScheduleTestPush(); }});
    Add("Amazon debug", UTILITIES_CATEGORY,
        SwitchOption{[&store] { return store.GetInt(AMAZON_DEBUG_KEY) == 1; },
                     [&store](bool on) { store.SetInt(AMAZON_DEBUG_KEY, on ? 1 : 0); }});
}

void ServiceMenuActions::Add(std::string label, const char* category, Sdk::Option::Control control) {
    subscriptions += services->panel.AddOption({std::move(label), category, std::move(control)});
}

SwitchOption ServiceMenuActions::StoredFlag(const char* key, int defaultValue) const {
    Engine::KeyValueStore& store = services->store;
    return {[&store, key, defaultValue] { return store.GetInt(key, defaultValue) != 0; },
            [&store, key](bool on) {
                store.SetInt(key, on ? 1 : 0);
                store.Flush();
            }};
}

SwitchOption ServiceMenuActions::Multisampling(int samples) const {
    Engine::Screen& screen = GetWorld().GetScreen();
    return {[&screen, samples] { return screen.AntiAliasing() == samples; },
            [&screen, samples](bool on) {
                if (on || screen.AntiAliasing() == samples) {
                    screen.SetAntiAliasing(on ? samples : 0);
                }
            }};
}

NumberOption ServiceMenuActions::LevelIndexOption() const {
    const auto shown = [&store = services->store] {
        const bool isSpecial = store.GetInt(Keys::GAME_IS_SPECIAL_LEVEL_IN_PROGRESS_KEY) == 1;
        const int index =
            store.GetInt(isSpecial ? Keys::GAME_SPECIAL_TOTAL_LEVEL_INDEX_KEY : Keys::GAME_TOTAL_LEVEL_INDEX_KEY);
        return std::min(index, std::numeric_limits<int>::max() - 1) + 1;
    };
    return {shown, [this, shown](int value) {
                if (value > 0 && value != shown()) {
                    services->signalBus.Fire(Gameplay::DebugMoveToLevelSignal{value - 1});
                }
            }};
}

NumberOption ServiceMenuActions::SettingsIndexOption(int count) const {
    Core::IPreferences& preferences = services->preferences;
    return {[&preferences] { return preferences.SelectedGameplaySettingsIndex(); },
            [&preferences, count](int index) {
                if (index < 0 || index >= count) {
                    throw std::out_of_range(fmt::format("there are no gameplay settings with the index {}", index));
                }
                preferences.SetSelectedGameplaySettingsIndex(index);
            }};
}

std::string ServiceMenuActions::GameplaySettingsIds() const {
    std::vector<std::string_view> ids;
    for (const Gameplay::GameplaySettings& settings : services->gameplaySettingsProvider.AvailableSettings()) {
        ids.emplace_back(settings.id);
    }
    return fmt::format("{}", fmt::join(ids, ",\n"));
}

void ServiceMenuActions::UpdatePostProcess() const {
    Engine::CameraEffects& effects = MainCamera().Effects();
    effects.postProcessLayer =
        effects.fxaa || (services->renderingSettings.IsAmbientOcclusionAvailable() && effects.ambientOcclusion);
}

Engine::Camera& ServiceMenuActions::MainCamera() const {
    Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (camera == nullptr) {
        throw std::logic_error("there is no main camera");
    }
    return *camera;
}

} // namespace Tolva::ServiceMenu
