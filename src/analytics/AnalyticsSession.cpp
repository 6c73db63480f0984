/*
 * Counts sessions in the stored preferences and tracks the start of each one. The constructor
 * takes and saves the launch's number, Initialize reports it, and the lifecycle handlers measure
 * how long the app was away. A long enough absence moves the number on and reports the session as
 * restored.
 */
#include "analytics/AnalyticsSession.h"

#include "contracts/ads/IAdsSessionValues.h"
#include "contracts/analytics/IAnalyticsTracker.h"
#include "contracts/core/IPrefsPersistence.h"
#include "core/logging/DevLog.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Lifecycle.h"

#include <fmt/format.h>

#include <limits>

namespace Tolva::Analytics {
namespace {

// Stays at the largest int, because signed overflow is undefined. So 41 gives 42, and the maximum
// gives itself.
int Next(int session) {
    return session < std::numeric_limits<int>::max() ? session + 1 : session;
}

} // namespace

AnalyticsSession::AnalyticsSession(Core::IPrefsPersistence& prefsPersistence, Ads::IAdsSessionValues& adsSessionValues,
                                   IAnalyticsTracker& analytics, const Engine::Clock& clock,
                                   const Engine::Lifecycle& lifecycle)
    : prefsPersistence(prefsPersistence), adsSessionValues(adsSessionValues), analytics(analytics), clock(clock),
      session(Next(prefsPersistence.LoadInt(SESSION_KEY, 0))) {
    // With nothing stored the load yields 0, so the first launch is saved as session 1.
    Save();
    subscriptions += lifecycle.PauseChanged().Subscribe([this](bool isPaused) {
        if (isPaused) {
            OnPause();
        }
    });
    subscriptions += lifecycle.FocusChanged().Subscribe([this](bool hasFocus) {
        if (hasFocus) {
            OnFocus();
        }
    });
}

void AnalyticsSession::Initialize() {
    isInitialized = true;
    analytics.SessionStartEvent(session, "new").Track();
}

void AnalyticsSession::OnPause() {
    wasPaused = true;
    pausedTime = clock.Time(Engine::TimeKind::Real);
    Core::DevLog::Info("[App] PAUSED");
}

void AnalyticsSession::OnFocus() {
    // Focus can return without a pause, and then there is no absence to measure. Before Initialize
    // the pause stays noted.
    if (!isInitialized || !wasPaused) {
        return;
    }
    const double now = clock.Time(Engine::TimeKind::Real);
    Core::DevLog::Info(
        fmt::format("[App] FOCUSED, time={0}, paused={1}, delta={2}", now, pausedTime, now - pausedTime));
    wasPaused = false;
    // Rounding must not put an absence of exactly that long below the limit.
    constexpr double ROUNDING = 1e-6;
    // Paused at 100 and focused at 400 gives 300, a new session; focused at 399 gives 299, and the
    // session goes on.
    if (now - pausedTime >= NEW_SESSION_PAUSE_DURATION_SEC - ROUNDING) {
        session = Next(session);
        analytics.SessionStartEvent(session, "restored").Track();
        Save();
    }
}

void AnalyticsSession::Save() {
    adsSessionValues.SetSession(session);
    prefsPersistence.Save(SESSION_KEY, session);
}

} // namespace Tolva::Analytics
