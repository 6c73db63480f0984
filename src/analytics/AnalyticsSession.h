#pragma once

#include "engine/runtime/Event.h"

#include <string_view>

namespace Tolva::Engine {
class Clock;
class Lifecycle;
} // namespace Tolva::Engine

namespace Tolva::Core {
class IPrefsPersistence;
}

namespace Tolva::Ads {
class IAdsSessionValues;
}

namespace Tolva::Analytics {

class IAnalyticsTracker;

/// Numbers the player's sessions and reports the start of each: a launch, or a return after a long absence.
class AnalyticsSession {
public:
    static constexpr std::string_view SESSION_KEY = "user_session";
    static constexpr double NEW_SESSION_PAUSE_DURATION_SEC = 300.0;

    /// Counts this launch at once; Initialize reports it.
    AnalyticsSession(Core::IPrefsPersistence& prefsPersistence, Ads::IAdsSessionValues& adsSessionValues,
                     IAnalyticsTracker& analytics, const Engine::Clock& clock, const Engine::Lifecycle& lifecycle);

    void Initialize();

    int Session() const { return session; }
    void SetSession(int value) { session = value; }

private:
    void OnPause();
    void OnFocus();
    void Save();

    Core::IPrefsPersistence& prefsPersistence;
    Ads::IAdsSessionValues& adsSessionValues;
    IAnalyticsTracker& analytics;
    const Engine::Clock& clock;
    int session;
    bool wasPaused = false;
    bool isInitialized = false;
    double pausedTime = 0.0;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Analytics
