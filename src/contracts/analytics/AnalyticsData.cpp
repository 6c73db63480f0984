/*
 * Reads the event catalogue from its JSON asset and works out which services hear of an ad's
 * revenue. Two constant tables translate the names in the file: one gives service flags, the other
 * gives pointers to the AnalyticsData members to fill. Load looks up every service and slot
 * through Find, so an unknown name stops the load with an exception instead of being dropped.
 * RevenueTargets works on the loaded data and reads no file.
 */
#include "contracts/analytics/AnalyticsData.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "engine/text/Ascii.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

namespace Tolva::Analytics {
namespace {

// A table row: the name as the file spells it, then what it stands for.
template <typename T>
using Named = std::pair<std::string_view, T>;

// The spelling must match the file exactly, case included. There is no row for None: an event for
// nobody has an empty list, and the word "None" would throw.
constexpr Named<AffectedAnalytics> SERVICES[] = {
    {"Firebase", AffectedAnalytics::Firebase},
    {"Adjust", AffectedAnalytics::Adjust},
    {"AppMetrica", AffectedAnalytics::AppMetrica},
    {"ByteBrew", AffectedAnalytics::ByteBrew},
    {"EngineAnalytics", AffectedAnalytics::EngineAnalytics},
};

using Slot = AnalyticEvent AnalyticsData::*;

// Links a slot name in the file to the member that receives it. A new event member needs a row
// here too; without one it keeps its default, and naming it in the file makes Load throw. The
// strings are the file's keys, so renaming a member does not call for a new string.
constexpr Named<Slot> SLOTS[] = {
    {"eventMonetizationAdNotShown", &AnalyticsData::eventMonetizationAdNotShown},
    {"eventMonetizationAdRevenue", &AnalyticsData::eventMonetizationAdRevenue},
    {"eventMonetizationAdClick", &AnalyticsData::eventMonetizationAdClick},
    {"eventLevelStarted", &AnalyticsData::eventLevelStarted},
    {"eventLevelStats", &AnalyticsData::eventLevelStats},
    {"eventLevelExited", &AnalyticsData::eventLevelExited},
    {"eventLevelFinished", &AnalyticsData::eventLevelFinished},
    {"eventButtonTap", &AnalyticsData::eventButtonTap},
    {"eventSessionStart", &AnalyticsData::eventSessionStart},
    {"eventHintUse", &AnalyticsData::eventHintUse},
    {"eventRestartUse", &AnalyticsData::eventRestartUse},
    {"eventExtraStandUse", &AnalyticsData::eventExtraStandUse},
    {"eventTermsPopupShow", &AnalyticsData::eventTermsPopupShow},
    {"eventTermsPopupAccept", &AnalyticsData::eventTermsPopupAccept},
    {"eventGdprPopupShow", &AnalyticsData::eventGdprPopupShow},
    {"eventGdprPopupAccept", &AnalyticsData::eventGdprPopupAccept},
    {"eventGdprPopupDecline", &AnalyticsData::eventGdprPopupDecline},
    {"eventNativeAttPopupShow", &AnalyticsData::eventNativeAttPopupShow},
    {"eventNativeAttPopupAccept", &AnalyticsData::eventNativeAttPopupAccept},
    {"eventNativeAttPopupDecline", &AnalyticsData::eventNativeAttPopupDecline},
    {"eventLevel2RingsSelect", &AnalyticsData::eventLevel2RingsSelect},
    {"eventLevel2RingsPlace", &AnalyticsData::eventLevel2RingsPlace},
    {"eventLevel2RingsReturn", &AnalyticsData::eventLevel2RingsReturn},
    {"eventNotificationPermissionShow", &AnalyticsData::eventNotificationPermissionShow},
    {"eventNotificationPermissionAccept", &AnalyticsData::eventNotificationPermissionAccept},
    {"eventNotificationPermissionDecline", &AnalyticsData::eventNotificationPermissionDecline},
    {"eventPushOpen", &AnalyticsData::eventPushOpen},
    {"eventRateUsPopupShow", &AnalyticsData::eventRateUsPopupShow},
    {"eventRateUsPopupRating", &AnalyticsData::eventRateUsPopupRating},
    {"eventRateUsPopupClose", &AnalyticsData::eventRateUsPopupClose},
    {"eventFeedbackPopupShow", &AnalyticsData::eventFeedbackPopupShow},
    {"eventFeedbackPopupSend", &AnalyticsData::eventFeedbackPopupSend},
    {"eventFeedbackPopupClose", &AnalyticsData::eventFeedbackPopupClose},
    {"eventShopPopupClose", &AnalyticsData::eventShopPopupClose},
    {"eventShopPopupTap", &AnalyticsData::eventShopPopupTap},
    {"eventShopPopupShow", &AnalyticsData::eventShopPopupShow},
    {"eventShopExit", &AnalyticsData::eventShopExit},
    {"eventItemApply", &AnalyticsData::eventItemApply},
    {"eventRandomItemPurchase", &AnalyticsData::eventRandomItemPurchase},
    {"eventRandomItemTap", &AnalyticsData::eventRandomItemTap},
    {"eventFreeCoinsTap", &AnalyticsData::eventFreeCoinsTap},
    {"eventShopTap", &AnalyticsData::eventShopTap},
    {"eventShopOpen", &AnalyticsData::eventShopOpen},
    {"eventShopContentTap", &AnalyticsData::eventShopContentTap},
    {"eventShopContentAchieve", &AnalyticsData::eventShopContentAchieve},
    {"eventShopContentFail", &AnalyticsData::eventShopContentFail},
    {"eventShopBackgroundsTap", &AnalyticsData::eventShopBackgroundsTap},
    {"eventShopHoopsTap", &AnalyticsData::eventShopHoopsTap},
    {"eventCohort", &AnalyticsData::eventCohort},
    {"eventSpecialLevelExitShow", &AnalyticsData::eventSpecialLevelExitShow},
    {"eventSpecialLevelExitConfirm", &AnalyticsData::eventSpecialLevelExitConfirm},
    {"eventSpecialLevelExitDecline", &AnalyticsData::eventSpecialLevelExitDecline},
    {"eventSpecialLevelPopupContinue", &AnalyticsData::eventSpecialLevelPopupContinue},
    {"eventSpecialLevelPopupSkip", &AnalyticsData::eventSpecialLevelPopupSkip},
    {"eventSpecialLevelPopupTap", &AnalyticsData::eventSpecialLevelPopupTap},
    {"eventSpecialLevelPopupShow", &AnalyticsData::eventSpecialLevelPopupShow},
    {"eventExtraCoinsTap", &AnalyticsData::eventExtraCoinsTap},
    {"eventExtraCoinsPopupShow", &AnalyticsData::eventExtraCoinsPopupShow},
};

// T has to be given at the call, because it cannot be deduced from an array that is still to be
// converted to a span. The search is linear, which suits small tables read at load time.
template <typename T>
T Find(std::span<const Named<T>> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Named<T>::first);
    if (found == table.end()) {
        // The message quotes the name that was not found, which leads straight to the bad entry in
        // the file.
        throw std::out_of_range(fmt::format("the analytics catalogue has no \"{}\"", name));
    }
    return found->second;
}

// Joins the listed services into one set of flags: "Firebase" and "Adjust" give 1 | 2 = 3. An
// empty list gives None, and a repeated name changes nothing.
AffectedAnalytics ReadServices(const Engine::Json& names) {
    AffectedAnalytics services = AffectedAnalytics::None;
    for (const Engine::Json& name : names) {
        services = services | Find<AffectedAnalytics>(SERVICES, name.get<std::string>());
    }
    return services;
}

} // namespace

// The format is lowered first, so "BANNER" and "Banner" both count. The whole text must match, so
// a longer format name that merely contains the word does not.
bool AnalyticsData::IsBannerMonetization(const AdShowInfo& info) {
    return Engine::Ascii::LowerCase(info.adFormat) == "banner";
}

// For a banner, the tracker list can only narrow the revenue event's own services, never add to
// them. With the event set to Firebase and Adjust (3) and the list to Firebase (1), a banner goes
// to 3 & 1 = 1, Firebase alone, while other formats still go to both. If the two sets share
// nothing, the result is None.
AffectedAnalytics AnalyticsData::RevenueTargets(const AdShowInfo& info) const {
    // The work is done on integers because the enum defines only the | operator.
    const auto targets = static_cast<int>(eventMonetizationAdRevenue.affectedAnalytics);
    return static_cast<AffectedAnalytics>(
        IsBannerMonetization(info) ? targets & static_cast<int>(bannerMonetizationTrackers) : targets);
}

// Fills a local object and returns it only at the end, so an exception on the way leaves the
// caller with no half-read catalogue.
AnalyticsData AnalyticsData::Load(const Engine::AssetFiles& files) {
    const Engine::Json json = files.ReadJson("tunables/analytics.json");
    AnalyticsData data;
    for (const auto& [slot, event] : json.at("events").items()) {
        // Find yields the member pointer, and the assignment then replaces that whole event. The
        // keys "to" and "name" are required; a missing token becomes an empty string, which
        // AnalyticEvent takes to mean that there is none.
        data.*Find<Slot>(SLOTS, slot) = {ReadServices(event.at("to")), event.at("name"), event.value("token", "")};
    }
    // Milestones are a list, not named slots, so their number is open and they keep the file's
    // order. The "levelReachedData" key itself must be present, even if its list is empty.
    for (const Engine::Json& milestone : json.at("levelReachedData")) {
        data.levelReachedData.push_back({ReadServices(milestone.at("to")), Engine::ToInt(milestone.at("levelIndex")),
                                         milestone.value("token", "")});
    }
    // Required as well: left at its default of None, the mask in RevenueTargets would withhold all
    // banner revenue.
    data.bannerMonetizationTrackers = ReadServices(json.at("bannerMonetizationTrackers"));
    return data;
}

} // namespace Tolva::Analytics
