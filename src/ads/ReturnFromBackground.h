#pragma once

#include "contracts/ads/IAdsController.h"
#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Lifecycle.h"

#include <string>

namespace Tolva::Screens {
class UIPopupManager;
}

namespace Tolva::Ads {

/// Asks for an interstitial whenever the player comes back from the background.
class InterstitialReturnFromBackground {
public:
    InterstitialReturnFromBackground(IAdsController& adsController, const Engine::Lifecycle& lifecycle,
                                     std::string placement);
    virtual ~InterstitialReturnFromBackground() = default;

protected:
    virtual void OnPaused() {}
    virtual bool IsAdDue() const { return true; }

    IAdsController& adsController;

private:
    std::string placement;
    bool wasPaused = false;
    Engine::Subscriptions subscriptions;
};

/// The same, but only when remote configuration says so, after a real absence, and not over a question to the player.
class InterstitialReturnFromBackgroundWithDelay final : public InterstitialReturnFromBackground {
public:
    struct Settings {
        std::string placement;
        double delaySecondsToShow = 30.0;
    };

    InterstitialReturnFromBackgroundWithDelay(IAdsController& adsController, const Engine::Lifecycle& lifecycle,
                                              const Engine::Clock& clock,
                                              const RemoteConfig::IRemoteConfigValues& remoteConfig,
                                              const Settings& settings);

    /// Null while there is no UI scene.
    void SetPopupManager(const Screens::UIPopupManager* value) { popupManager = value; }

private:
    void OnPaused() override { pauseTime = clock.LocalNow(); }
    bool IsAdDue() const override;
    bool IsAskingThePlayer() const;

    const Engine::Clock& clock;
    const RemoteConfig::IRemoteConfigValues& remoteConfig;
    const Screens::UIPopupManager* popupManager = nullptr;
    double delaySecondsToShow;
    Engine::LocalTime pauseTime;
};

} // namespace Tolva::Ads
