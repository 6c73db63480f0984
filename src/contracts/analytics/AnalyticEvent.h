#pragma once

#include "engine/text/Ascii.h"

#include <string>
#include <string_view>

namespace Tolva::Analytics {

/// Flags naming the services that receive something. The game has trackers for the first two.
enum class AffectedAnalytics { None = 0, Firebase = 1, Adjust = 2, AppMetrica = 4, ByteBrew = 8, EngineAnalytics = 16 };

constexpr AffectedAnalytics operator|(AffectedAnalytics left, AffectedAnalytics right) {
    return static_cast<AffectedAnalytics>(static_cast<int>(left) | static_cast<int>(right));
}

namespace AffectedAnalyticsExtensions {

constexpr bool Includes(AffectedAnalytics flags, AffectedAnalytics target) {
    return (static_cast<int>(flags) & static_cast<int>(target)) != 0;
}

constexpr bool IncludesAdjust(AffectedAnalytics flags) {
    return Includes(flags, AffectedAnalytics::Adjust);
}

constexpr bool IncludesFirebase(AffectedAnalytics flags) {
    return Includes(flags, AffectedAnalytics::Firebase);
}

} // namespace AffectedAnalyticsExtensions

/// One kind of event: who receives it, and what each service calls it. A default one goes to nobody.
struct AnalyticEvent {
    AffectedAnalytics affectedAnalytics = AffectedAnalytics::None;
    std::string eventName;   ///< For the analytics SDK.
    std::string adjustToken; ///< For the attribution SDK; empty when it has none.

    /// Both without the white space around them.
    std::string_view EventName() const { return Engine::Ascii::Trimmed(eventName); }
    std::string_view AdjustToken() const { return Engine::Ascii::Trimmed(adjustToken); }
};

} // namespace Tolva::Analytics
