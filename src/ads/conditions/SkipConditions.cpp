/*
 * Holds back interstitials by level, by session progress or by number of attempts. The level and
 * session conditions only read values that others keep, and report through a shared logging
 * helper. ShowEveryAdCondition differs: it counts its own attempts, so each call to IsMet moves it
 * on.
 */
#include "ads/conditions/SkipConditions.h"

#include "ads/AdsDebug.h"

#include <fmt/format.h>

#include <string_view>

namespace Tolva::Ads {

namespace {

bool Verdict(bool isMet, std::string_view values) {
    AdsDebug::Log(fmt::format("[SkipAdCondition] => {} |{}", isMet, values));
    return isMet;
}

} // namespace

InterSkipCondition::InterSkipCondition(const AdsAppValues& appValues, int interFromLevel)
    : appValues(appValues), interFromLevel(interFromLevel) {
    AdsDebug::Log(fmt::format("InterSkipCondition created, from level={}", interFromLevel));
}

bool InterSkipCondition::IsMet() {
    const int level = appValues.TotalLevelIndex();
    // The limit itself passes: with interFromLevel 5, index 4 fails and index 5 is met.
    return Verdict(level >= interFromLevel, fmt::format(" level={}<config={}", level, interFromLevel));
}

std::string SkipConfig::ToString() const {
    return fmt::format("firstSessions={},secondsFromInstall={},triggers={}", firstSessionsCount, secondsInApp,
                       triggersCount);
}

SkipAdCondition::SkipAdCondition(const IAdsSessionValues& sessionValues, SkipConfig skipConfig)
    : sessionValues(sessionValues), skipConfig(skipConfig) {
    AdsDebug::Log("SkipAdCondition created, SkipConfig=" + skipConfig.ToString());
}

bool SkipAdCondition::IsMet() {
    // The names bind by position, so they must follow the order of the fields in SkipConfig.
    const auto& [firstSessionsCount, secondsInApp, triggersCount] = skipConfig;
    const int session = sessionValues.Session();
    const double seconds = sessionValues.GetTimeSinceAppStart();
    const int triggers = sessionValues.TriggerCount();
    // With firstSessionsCount 2, sessions 1 and 2 are refused and session 3 goes on to the next
    // checks.
    if (session <= firstSessionsCount) {
        return Verdict(false, fmt::format(" session={}<=config={}", session, firstSessionsCount));
    }
    // This matters only when firstSessionsCount is 0 or less, as session 1 is otherwise refused
    // above.
    if (session == 1 && seconds < secondsInApp) {
        return Verdict(false, fmt::format(" session={}, {}<config={}", session, seconds, secondsInApp));
    }
    // With triggersCount 3, trigger counts 1 and 2 are refused and 3 passes.
    if (triggers < triggersCount) {
        return Verdict(false, fmt::format(" trigger={}<config={}", triggers, triggersCount));
    }
    return Verdict(true, fmt::format(" trigger={},session={},{} | config={},session={},{}", triggers, session, seconds,
                                     triggersCount, firstSessionsCount, secondsInApp));
}

ShowEveryAdCondition::ShowEveryAdCondition(SkipEveryAdConditionConfig config) : config(config) {
    AdsDebug::Log(fmt::format("SkipEveryAdCondition created, ShowEvery={}", config.showEvery));
}

bool ShowEveryAdCondition::IsMet() {
    // Returns before the counter is touched; otherwise the reset below would keep it at 0 or less
    // and every attempt would pass.
    if (config.showEvery <= 0) {
        return false;
    }
    const bool isMet = attemptsTillNextShow <= 1;
    AdsDebug::Log(fmt::format("[SkipEveryAdCondition] => {} | attemptsTillNextShow={}", isMet, attemptsTillNextShow));
    // With showEvery 3 the counter starts at 1, so attempt 1 passes and resets it to 3. Attempts 2
    // and 3 fail while it falls to 1, and attempt 4 passes.
    if (--attemptsTillNextShow <= 0) {
        attemptsTillNextShow = config.showEvery;
    }
    return isMet;
}

} // namespace Tolva::Ads
