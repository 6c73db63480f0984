/*
 * Fills a debug panel with options grouped by category and wires them to the game's services.
 * Construct must run before Start, because the options reach everything through the injected
 * services. An option is a set of closures that read or change live state when the panel calls
 * them, so the rows do not hold copies that could go stale. Objects of the scene are looked up at
 * each use, and a missing one throws. What the panel returns for the options is gathered in
 * subscriptions with the other handles.
 */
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

namespace {

template <typename T>
T& Required(T* found) {
    // A failed lookup becomes an exception with a readable message, so an option used outside the
    // gameplay scene does not dereference null.
    if (found == nullptr) {
        throw std::logic_error("the gameplay scene is not loaded");
    }
    return *found;
}

} // namespace

template <typename Signal>
ButtonOption ServiceMenuActions::Firing() const {
    // The services are reached through this at the press, not copied, so the button must not be
    // used after this object is gone.
    return {[this] { services->signalBus.Fire<Signal>(); }};
}

void ServiceMenuActions::Construct(const Services& injected) {
    services.emplace(injected);
    // The area is read inside the closure, so the panel gets the current one whenever it asks, not
    // the one at injection.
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
        // Closing releases this object's own entry instead of setting it to true, so the panel
        // does not itself demand a banner.
        services->ads.IsBannerEnabled().ReleaseBy(this);
    }
}

void ServiceMenuActions::AddActionOptions() {
    // Capturing a local reference by reference binds the closure to the object it names, not to
    // the local. The closures therefore stay valid after this method returns, for as long as the
    // service lives.
    Sdk::IMediationSdk& mediation = services->mediation;
    Add("Mediation Debugger", AdsCategory, ButtonOption{[this] { services->ads.OpenDebugMenu(); }});
    Add("Applovin Verbose Logs", AdsCategory,
        SwitchOption{[&mediation] { return mediation.IsVerboseLoggingEnabled(); },
                     [&mediation](bool on) { mediation.SetVerboseLogging(on); }});

    Add("Complete Level", LevelsCategory, Firing<Gameplay::DebugLevelCompleteSignal>());
    Add("Skip Tutorial", LevelsCategory, Firing<Gameplay::DebugSkipTutorialSignal>());
    Add("Pass 100 Levels", LevelsCategory, Firing<Gameplay::DebugPass100LevelsSignal>());

    // This clears the same store that StoredFlag reads, so the two flags below fall back to their
    // defaults: the first off, the second on.
    Add("Clear Settings", UtilitiesCategory, ButtonOption{[this] { services->store.DeleteAll(); }});
    // The press only sets a flag; nothing crashes inside the handler itself.
    Add("Test crash", UtilitiesCategory, ButtonOption{[this] { isTestCrash = true; }});

    // Called at the press, so the copied text describes that moment and not the one when the menu
    // was built.
    const auto info = [this] { return services->performanceService.Debug_ComplexUserInfo(); };
    Add("COLUMNS Copy", UserConfigurationCategory,
        ButtonOption{[this, info] { CopyToClipboard(DeviceInfoText::Names(info())); }});
    Add("VALUES Copy", UserConfigurationCategory,
        ButtonOption{[this, info] { CopyToClipboard(DeviceInfoText::Values(info())); }});
    Add("ALL Copy", UserConfigurationCategory, ButtonOption{[this, info] { CopyToClipboard(info()); }});

    Add("iOS Firebase Debug", UtilitiesCategory, StoredFlag(Keys::DEBUG_FIREBASE_ON_KEY, 0));
    Add("Update Remote Config Once Per Day", UtilitiesCategory,
        StoredFlag(Keys::DEBUG_UPDATE_REMOTE_CONFIG_ONCE_PER_DAY_KEY, 1));
}

void ServiceMenuActions::AddProgressOptions() {
    Gameplay::IHiddenContentService& hiddenContent = services->hiddenContentService;
    Core::IPreferences& preferences = services->preferences;
    Add("Level Index", LevelsCategory, LevelIndexOption());
    Add("Is Questions Enabled", LevelsCategory,
        SwitchOption{[&hiddenContent] { return hiddenContent.IsHidden(); },
                     [&hiddenContent](bool on) { hiddenContent.SetVisibility(on); }});
    Add("Every level Special", LevelsCategory,
        SwitchOption{[&preferences] { return preferences.EveryLevelSpecial(); },
                     [&preferences](bool on) { preferences.SetEveryLevelSpecial(on); }});

    // The count is taken once, for both the label and the range check. With four settings the
    // label reads "Settings Index [0-3]", as {0} stands for the argument, and the setter refuses
    // 4.
    const auto count = static_cast<int>(services->gameplaySettingsProvider.AvailableSettings().size());
    Add("Options", GameplayCategory, TextOption{[this] { return GameplaySettingsIds(); }});
    Add(fmt::format("Settings Index [0-{0}]", count - 1), GameplayCategory, SettingsIndexOption(count));
}

void ServiceMenuActions::AddPictureOptions() {
    // locateFlag returns a reference to the flag, so it serves as the getter and, by assignment,
    // as the setter. It runs at each use because the main camera may have changed since. The
    // update must follow the write, as it derives the layer's state from the new flags.
    const auto postEffect = [this](auto locateFlag) {
        return SwitchOption{locateFlag, [this, locateFlag](bool on) {
                                locateFlag() = on;
                                UpdatePostProcess();
                            }};
    };
    // Tested once, while the options are built: without support the row does not appear at all.
    if (services->renderingSettings.IsAmbientOcclusionAvailable()) {
        Add("Ambient Occlusion", PostProcessingCategory,
            postEffect([this]() -> bool& { return AmbientOcclusionComponent(); }));
    }
    Add("Ground", UtilitiesCategory,
        SwitchOption{[this] { return GroundObject().IsActiveInHierarchy(); },
                     [this](bool on) { GroundObject().SetActive(on); }});
    // Shadows need no UpdatePostProcess, since hardShadows plays no part in what that method
    // computes.
    Add("Shadows", PostProcessingCategory,
        SwitchOption{[this] { return PostProcessLayer().hardShadows; },
                     [this](bool on) { PostProcessLayer().hardShadows = on; }});
    Add("FXAA", PostProcessingCategory, postEffect([this]() -> bool& { return PostProcessLayer().fxaa; }));
    Add("MSAA 2", PostProcessingCategory, Multisampling(2));
    Add("MSAA 4", PostProcessingCategory, Multisampling(4));
}

void ServiceMenuActions::AddFrameAndServiceOptions() {
    using Device::OnDemandRenderingService;
    static constexpr const char* AMAZON_DEBUG_KEY = "amazon_debug";
    Ads::IAdsController& ads = services->ads;
    Engine::KeyValueStore& store = services->store;
    Engine::World& world = GetWorld();
    Engine::FramePacing& pacing = world.GetRuntime().Pacing();

    Add("Ads Enabled", UtilitiesCategory,
        SwitchOption{[&ads] { return ads.IsAdsEnabled(); }, [&ads](bool on) { ads.SetIsAdsEnabled(on); }});
    // A target below 55 reads as on, so 30 is on and 60 is off. Switching off asks the screen for
    // its refresh rate at that moment instead of restoring a remembered target.
    Add("Frame Rate 30", UtilitiesCategory,
        SwitchOption{
            [&pacing] { return pacing.TargetFrameRate() < 55; },
            [&pacing, &world](bool on) { pacing.SetTargetFrameRate(on ? 30 : world.GetScreen().RefreshRate()); }});
    Add("Show FPS", UtilitiesCategory,
        SwitchOption{[this] { return FpsObject().IsCounterVisible(); },
                     [this](bool on) { FpsObject().ShowCounter(on); }});
    Add("OnDemand Rendering", UtilitiesCategory,
        SwitchOption{[&world] { return OnDemandRenderingService::IsEnabled(world); },
                     [&world](bool on) { OnDemandRenderingService::SetIsEnabled(world, on); }});
    // No setter is given, so the row has nothing with which to change the interval.
    Add("OnDemand Render Interval", UtilitiesCategory,
        NumberOption{[&pacing] { return pacing.RenderFrameInterval(); }, {}});
    Add("Test push", UtilitiesCategory,
        ButtonOption{[this] { Required(GetWorld().Find<Device::BasicPushScheduler>()).ScheduleTestPush(); }});
    Add("Amazon debug", UtilitiesCategory,
        SwitchOption{[&store] { return store.GetInt(AMAZON_DEBUG_KEY) == 1; },
                     [&store](bool on) { store.SetInt(AMAZON_DEBUG_KEY, on ? 1 : 0); }});
}

void ServiceMenuActions::Add(std::string label, const char* category, Sdk::Option::Control control) {
    // The returned handle is kept because the control's closures may hold this, so the option
    // should not outlast the object.
    subscriptions += services->panel.AddOption({std::move(label), category, std::move(control)});
}

SwitchOption ServiceMenuActions::StoredFlag(const char* key, int defaultValue) const {
    Engine::KeyValueStore& store = services->store;
    // The default counts only while the key is missing. Once switched off, a flag with default 1
    // has a stored 0 and stays off.
    return {[&store, key, defaultValue] { return store.GetInt(key, defaultValue) != 0; },
            [&store, key](bool on) {
                store.SetInt(key, on ? 1 : 0);
                // Written out at once, so that the choice is not lost if the app is killed soon
                // afterwards.
                store.Flush();
            }};
}

SwitchOption ServiceMenuActions::Multisampling(int samples) const {
    Engine::Screen& screen = GetWorld().GetScreen();
    return {[&screen, samples] { return screen.AntiAliasing() == samples; },
            [&screen, samples](bool on) {
                // The rows for 2 and 4 share one screen setting. With 4 active, switching 2 off
                // changes nothing, while switching 4 off sets 0. Switching 2 on replaces 4, whose
                // row then reads as off.
                if (on || screen.AntiAliasing() == samples) {
                    screen.SetAntiAliasing(on ? samples : 0);
                }
            }};
}

NumberOption ServiceMenuActions::LevelIndexOption() const {
    const auto shown = [&store = services->store] {
        // The flag decides which of two stored indices the row follows, so the number shown can
        // change when a special level begins or ends.
        const bool isSpecial = store.GetInt(Keys::GAME_IS_SPECIAL_LEVEL_IN_PROGRESS_KEY) == 1;
        const int index =
            store.GetInt(isSpecial ? Keys::GAME_SPECIAL_TOTAL_LEVEL_INDEX_KEY : Keys::GAME_TOTAL_LEVEL_INDEX_KEY);
        // The store counts from 0 and the row from 1: a stored 41 shows as 42. The largest int is
        // lowered by one first, because adding 1 to it would overflow.
        return std::min(index, std::numeric_limits<int>::max() - 1) + 1;
    };
    return {shown, [this, shown](int value) {
                // Entering 10 fires the signal with 9, undoing the offset. Zero and negative
                // numbers are ignored, and so is the level already shown, which would otherwise be
                // moved to again.
                if (value > 0 && value != shown()) {
                    services->signalBus.Fire(Gameplay::DebugMoveToLevelSignal{value - 1});
                }
            }};
}

NumberOption ServiceMenuActions::SettingsIndexOption(int count) const {
    Core::IPreferences& preferences = services->preferences;
    return {[&preferences] { return preferences.SelectedGameplaySettingsIndex(); },
            [&preferences, count](int index) {
                // Checked before storing, so a wrong entry leaves the old selection in place. With
                // a count of 0 every index is refused.
                if (index < 0 || index >= count) {
                    throw std::out_of_range(fmt::format("there are no gameplay settings with the index {}", index));
                }
                preferences.SetSelectedGameplaySettingsIndex(index);
            }};
}

std::string ServiceMenuActions::GameplaySettingsIds() const {
    std::vector<std::string_view> ids;
    for (const Gameplay::GameplaySettings& settings : services->gameplaySettingsProvider.AvailableSettings()) {
        // The views do not own their text, so the provider's settings must stay in place until the
        // join below.
        ids.emplace_back(settings.id);
    }
    return fmt::format("{}", fmt::join(ids, ",\n"));
}

void ServiceMenuActions::UpdatePostProcess() const {
    Engine::CameraEffects& effects = PostProcessLayer();
    // The layer is on while at least one effect needs it: with FXAA off and ambient occlusion on
    // it stays on, with both off it goes. The availability test keeps an occlusion flag that is
    // set on an unsupported device from turning it on.
    effects.postProcessLayer =
        effects.fxaa || (services->renderingSettings.IsAmbientOcclusionAvailable() && AmbientOcclusionComponent());
}

Engine::SceneObject& ServiceMenuActions::GroundObject() const {
    // Inactive objects must be included, because the Ground switch deactivates this very object
    // and has to find it again to turn it back on.
    return Required(GetWorld().Find<Gameplay::Ground>(Engine::Search::IncludeInactive)).Object();
}

Analytics::DebugFpsCounter& ServiceMenuActions::FpsObject() const {
    // Inactive objects are included here too, so a counter on a disabled object can still be
    // shown.
    return Required(GetWorld().Find<Analytics::DebugFpsCounter>(Engine::Search::IncludeInactive));
}

Engine::CameraEffects& ServiceMenuActions::PostProcessLayer() const {
    // Not cached, since the main camera can be replaced along with the scene. Without one this
    // throws, and with it each option that works on the effects.
    return Required(Engine::Camera::Main(GetWorld())).Effects();
}

bool& ServiceMenuActions::AmbientOcclusionComponent() const {
    // A reference to the flag itself, which lets postEffect assign through it.
    return PostProcessLayer().ambientOcclusion;
}

} // namespace Tolva::ServiceMenu
