/*
 * Declares the first state of a launch, with the services it starts and the flags it waits on. The
 * services come in as a struct of references, mostly to forward-declared types, so that including
 * this header doesn't pull in their headers. Enter starts one coroutine in tasks, and the two
 * flags decide when the machine moves on.
 */
#pragma once

#include "app/states/States.h"
#include "contracts/device/IPerformanceService.h"
#include "contracts/device/IRenderingSettings.h"
#include "engine/runtime/Task.h"

#include <functional>
#include <string>

namespace Tolva::Ads {
class IAdsController;
class IAttPresenter;
class IConsentNotice;
} // namespace Tolva::Ads

namespace Tolva::Core {
class AppVersionMigration;
class IServiceInitialize;
} // namespace Tolva::Core

namespace Tolva::Analytics {
class AnalyticsSession;
class BasicEventTracker;
class IAdjustIdConfig;
} // namespace Tolva::Analytics

namespace Tolva::RemoteConfig {
class FirebaseRemoteConfig;
}

namespace Tolva::Device {
class IPushService;
}

namespace Tolva::Engine {
struct Host;
}

namespace Tolva::ServiceMenu {
class IServiceMenu;
}

namespace Tolva::App {

class GameStateMachine;

/// Starts the services one after the other behind the splash, and moves on when both they and the splash are done.
/// A step that fails is logged, and the next one runs.
class BootState final : public IState {
public:
    // Holds references only, so copying it is cheap, and everything it names must outlive the
    // state.
    struct Services {
        Core::AppVersionMigration& appVersionMigration;
        GameStateMachine& gameStateMachine;
        Device::IPerformanceService& performanceService;
        Device::IRenderingSettings& renderingSettings;
        Ads::IAdsController& adsController;
        RemoteConfig::FirebaseRemoteConfig& remoteConfig;
        Analytics::BasicEventTracker& eventTracker;
        Analytics::AnalyticsSession& analyticsSession;
        Analytics::IAdjustIdConfig& adjustIdConfig;
        Core::IServiceInitialize& firebaseService;
        Ads::IAttPresenter& attPresenter;
        Ads::IConsentNotice& consentNotice;
        Device::IPushService& pushService;
        ServiceMenu::IServiceMenu& serviceMenu;
        // Raised by the splash; the state only listens to it.
        const Engine::Event<>& splashFinished;
    };

    BootState(Engine::Host& host, const Services& services) : host(host), services(services) {}

    void Enter() override;
    void Exit() override;

private:
    Engine::Task<> WaitForServiceInitialization();
    void ConfigureApp();
    void ConfigureServiceMenu();
    void OnDeepLinkActivated(const std::string& link);
    Engine::Task<> CalculatePerformanceGroup();
    Engine::Task<> ConfigureLocalization();
    Engine::Task<> ConfigureAtt();
    Engine::Task<> ConfigureOrvane();
    Engine::Task<> ConfigureAds();

    // For steps that finish at once. Returns false if the action threw a std::exception, which is
    // logged and not passed on.
    static bool SafeExecute(const std::function<void()>& action);
    // The same for steps that are awaited; the result is there once the task has ended.
    static Engine::Task<bool> SafeExecute(Engine::Task<> task);

    void OnSplashFinished();
    void ProcessToNextStateIfPossible();

    Engine::Host& host;
    Services services;
    // Set after the last boot step, even if guarded steps failed on the way. Neither flag is
    // reset, so the state serves one launch.
    bool isLoadingFinished = false;
    bool isSplashFinished = false;
    Engine::Subscription splashSubscription;
    // Not released in Exit, so it lasts as long as this object.
    Engine::Subscription deepLinks;
    // Declared last and so destroyed first, before the services and flags that the boot coroutine
    // uses through this.
    Engine::TaskScope tasks;
};

} // namespace Tolva::App
