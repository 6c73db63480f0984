/*
 * Runs the boot sequence as a single coroutine while the splash plays. Enter subscribes to the end
 * of the splash and starts the coroutine, which awaits its steps one by one. The two SafeExecute
 * overloads log an exception from a step and let the sequence go on. The end of the splash and the
 * end of loading each set a flag, and the later one enters PreloadGameDataState.
 */
#include "app/states/BootState.h"

#include "analytics/AnalyticsSession.h"
#include "analytics/BasicEventTracker.h"
#include "app/states/GameStateMachine.h"
#include "app/states/PreloadGameDataState.h"
#include "contracts/ads/IAdsController.h"
#include "contracts/ads/IAttPresenter.h"
#include "contracts/ads/IConsentNotice.h"
#include "contracts/analytics/IAdjustIdConfig.h"
#include "contracts/core/IServiceInitialize.h"
#include "contracts/device/IPushService.h"
#include "contracts/servicemenu/IServiceMenu.h"
#include "core/logging/DevLog.h"
#include "core/migrations/Migrations.h"
#include "engine/Host.h"
#include "remoteconfig/FirebaseRemoteConfig.h"

namespace Tolva::App {

void BootState::Enter() {
    services.renderingSettings.Configure();
    splashSubscription = services.splashFinished.Subscribe([this] { OnSplashFinished(); });
    ConfigureApp();
    tasks.Start(WaitForServiceInitialization());
}

// Only the splash is let go; deepLinks stays connected, so links still reach the service menu
// after boot.
void BootState::Exit() {
    splashSubscription.Disconnect();
}

Engine::Task<> BootState::WaitForServiceInitialization() {
    SafeExecute([this] { services.appVersionMigration.Run(); });
    ConfigureServiceMenu();

    services.pushService.Configure();

    // Awaited ahead of the analytics and the remote config.
    co_await SafeExecute(services.firebaseService.Initialize());

    co_await SafeExecute(CalculatePerformanceGroup());

    services.adjustIdConfig.Initialize();
    services.eventTracker.Initialize();
    services.analyticsSession.Initialize();

    co_await SafeExecute(ConfigureLocalization());
    // Consent and then ATT are dealt with before the ads start in ConfigureAds.
    co_await SafeExecute(services.consentNotice.CheckConsentStatus());
    co_await SafeExecute(ConfigureAtt());

    co_await SafeExecute(ConfigureOrvane());

    co_await SafeExecute(ConfigureAds());

    isLoadingFinished = true;
    ProcessToNextStateIfPossible();
}

void BootState::ConfigureServiceMenu() {
    deepLinks =
        host.lifecycle.DeepLinkActivated().Subscribe([this](const std::string& link) { OnDeepLinkActivated(link); });
    // The link that launched the app is passed in by hand; it is empty for a plain launch and then
    // ignored.
    OnDeepLinkActivated(host.lifecycle.LaunchLink());
}

void BootState::OnDeepLinkActivated(const std::string& link) {
    if (!link.empty()) {
        services.serviceMenu.Handle(link);
    }
}

void BootState::ConfigureApp() {
    // A 120 Hz screen gives a target of 120 frames a second.
    host.runtime.Pacing().SetTargetFrameRate(host.screen.RefreshRate());
    host.runtime.Pacing().SetVSyncCount(0);
}

Engine::Task<> BootState::CalculatePerformanceGroup() {
    co_await services.performanceService.CalculateGroup();
}

Engine::Task<> BootState::ConfigureLocalization() {
    co_await host.localization.LoadDefaultTableAsync();
}

Engine::Task<> BootState::ConfigureAtt() {
    co_await services.attPresenter.Process();
}

Engine::Task<> BootState::ConfigureOrvane() {
    return services.remoteConfig.Configure();
}

// Turns a callback into something to await. The lambda's copy of started shares its state with the
// local one. The bool is ignored, so boot goes on whether or not the ads started, but Initialize
// must call back for it to go on.
Engine::Task<> BootState::ConfigureAds() {
    const Engine::CompletionSource<> started;
    services.adsController.Initialize([started](bool) { started.SetResult(); });
    co_await started.Wait();
}

// An empty action counts as success.
bool BootState::SafeExecute(const std::function<void()>& action) {
    try {
        if (action) {
            action();
        }
        return true;
    } catch (const std::exception& exception) {
        Core::DevLog::LogException(exception);
        return false;
    }
}

// Takes the task by value, so the coroutine owns it while it waits. The exception surfaces at
// co_await, inside the try.
Engine::Task<bool> BootState::SafeExecute(Engine::Task<> task) {
    try {
        co_await task;
        co_return true;
    } catch (const std::exception& exception) {
        Core::DevLog::LogException(exception);
        co_return false;
    }
}

void BootState::OnSplashFinished() {
    isSplashFinished = true;
    ProcessToNextStateIfPossible();
}

// If the splash ends first, loading is still false and nothing happens; the end of loading then
// makes the move. Exit runs inside Enter, so the splash subscription may be disconnected from
// within its own handler.
void BootState::ProcessToNextStateIfPossible() {
    if (isSplashFinished && isLoadingFinished) {
        services.gameStateMachine.Enter<PreloadGameDataState>();
    }
}

} // namespace Tolva::App
