/*
 * Decides whether enough time has passed since the last ad of a given format. Both conditions
 * fetch the last show time from the session values, pick a cooldown and leave the comparison and
 * its log line to one shared helper. They store nothing between checks, so asking twice does not
 * change the answer by itself.
 */
#include "ads/conditions/CooldownConditions.h"

#include "ads/AdsDebug.h"
#include "ads/AdsSessionValues.h"

#include <fmt/format.h>

#include <string_view>

namespace Tolva::Ads {

namespace {

bool HasCooledDown(std::string_view condition, const Engine::Clock& clock, double lastShown, float cooldown) {
    // The current time is read from the clock that SHOW_TIME selects; the last show time must come
    // from the same one, or the difference means nothing.
    const double timeFromLastShow = clock.Time(AdsSessionValues::SHOW_TIME) - lastShown;
    // The comparison is strict: with a cooldown of 30 and an ad shown at 100, the condition still
    // fails at 130 and passes just after.
    const bool isMet = timeFromLastShow > cooldown;
    AdsDebug::Log(
        fmt::format("{} => {} | timeFromLastShow={}>cooldown={}", condition, isMet, timeFromLastShow, cooldown));
    return isMet;
}

} // namespace

CooldownAdCondition::CooldownAdCondition(CooldownAdConditionConfig config, const IAdsSessionValues& adsSessionValues,
                                         const Engine::Clock& clock)
    : config(config), adsSessionValues(adsSessionValues), clock(clock) {
    AdsDebug::Log(fmt::format("CooldownAdCondition created, Cooldown={}, AfterAdType={}", config.cooldown,
                              Name(config.afterAdType)));
}

bool CooldownAdCondition::IsMet() {
    return HasCooledDown("[CooldownAdCondition]", clock, adsSessionValues.GetLastTimeAdWasShown(config.afterAdType),
                         config.cooldown);
}

InterCooldownCondition::InterCooldownCondition(InterCooldownConditionConfig config,
                                               const IAdsSessionValues& adsSessionValues,
                                               const AdsAppValues& adsAppValues, const Engine::Clock& clock)
    : config(config), adsSessionValues(adsSessionValues), adsAppValues(adsAppValues), clock(clock) {
    AdsDebug::Log(fmt::format("InterCooldownCondition created, Cooldown={}, Restart={} AfterAdType={}", config.cooldown,
                              config.restartCooldown, Name(config.afterAdType)));
}

bool InterCooldownCondition::IsMet() {
    // The restart flag is read at each check, so the cooldown that applies can change while the
    // same ad is still the last one shown.
    return HasCooledDown("[InterCooldownCondition]", clock, adsSessionValues.GetLastTimeAdWasShown(config.afterAdType),
                         adsAppValues.IsLevelRestarted() ? config.restartCooldown : config.cooldown);
}

} // namespace Tolva::Ads
