/*
 * Holds the analytics catalogue as plain data: who receives each event, what the services call it,
 * and which level counts are milestones. Load builds it from the asset, finding each event member
 * by its slot name through a table in the .cpp, so a member and its table row must be kept
 * together. A member that the file does not mention keeps its default and goes to nobody. For ad
 * revenue, RevenueTargets combines two of the loaded members, the revenue event and the banner
 * list.
 */
#pragma once

#include "contracts/analytics/AdInfo.h"
#include "contracts/analytics/AnalyticEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {
// Load takes it by reference only, so this declaration spares users of the catalogue the asset
// header.
class AssetFiles;
}

namespace Tolva::Analytics {

/// A milestone: an event of its own when that many levels have been completed.
struct LevelReachedData {
    // With None, the milestone stays in the list but has no receiver.
    AffectedAnalytics affectedAnalytics = AffectedAnalytics::None;
    // Load does not look for duplicates, so two entries with the same number both stay in the
    // list.
    int levelIndex = 0;
    // Kept as the file has it, with any white space around it; empty when the file gives none.
    std::string adjustToken;
};

/// The catalogue of events, as authored in assets/tunables/analytics.json. A slot that the file lacks is never sent.
struct AnalyticsData {
    // A milestone has no name in its data, unlike an AnalyticEvent.
    static constexpr std::string_view LEVEL_REACHED_PREFIX = "complete_level_";
    // The same currency as AdShowInfo::revenue, so a revenue in another one must be converted
    // before it is put there.
    static constexpr std::string_view CURRENCY = "USD";

    // The parameter keys. They view string literals, so they stay valid for the whole run and can
    // be kept without a copy. A changed key no longer matches data gathered under the old one.
    static constexpr std::string_view PARAM_LEVEL_ID = "level_id";
    static constexpr std::string_view PARAM_POSITION = "position";
    static constexpr std::string_view PARAM_PLACEMENT = "placement";
    static constexpr std::string_view PARAM_LEVEL_STATE = "level_state";
    static constexpr std::string_view PARAM_HARDWARE_SCORE = "hardware_score";
    static constexpr std::string_view PARAM_TIME_SPENT = "time_spent";
    static constexpr std::string_view PARAM_HINTS_USED = "hints_used";
    static constexpr std::string_view PARAM_FPS = "fps";
    static constexpr std::string_view PARAM_MOVES_COUNT = "moves_count";
    static constexpr std::string_view PARAM_BUTTON_NAME = "button_name";
    static constexpr std::string_view PARAM_HINT_TYPE = "hint_type";
    static constexpr std::string_view PARAM_SESSION_COUNT = "session_count";
    static constexpr std::string_view PARAM_SESSION_TYPE = "session_type";
    static constexpr std::string_view PARAM_RESULT = "result";
    static constexpr std::string_view PARAM_STAND_PART = "stand_part";
    static constexpr std::string_view PARAM_PARTS_TOTAL = "parts_total";
    static constexpr std::string_view PARAM_REASON = "reason";
    static constexpr std::string_view PARAM_PUSH_TYPE = "push_type";
    static constexpr std::string_view PARAM_RATING = "rating";
    static constexpr std::string_view PARAM_ITEM_TYPE = "item_type";
    static constexpr std::string_view PARAM_ITEM_ID = "item_id";
    static constexpr std::string_view PARAM_IS_ACTIVE = "is_actvie"; // Reports rely on this spelling.
    // A key separate from PARAM_POSITION; one event can carry both.
    static constexpr std::string_view PARAM_POSITION_MAIN = "position_main";
    static constexpr std::string_view PARAM_COINS_AMOUNT = "coins_amount";

    /// Throws for a slot or a service that it does not know.
    static AnalyticsData Load(const Engine::AssetFiles& files);

    // Looks only at the ad format; the network, placement and revenue play no part.
    static bool IsBannerMonetization(const AdShowInfo& info);
    /// The services that are told of this impression's revenue.
    AffectedAnalytics RevenueTargets(const AdShowInfo& info) const;

    // Load goes by slot name, so the order of the event members means nothing to it. The file may
    // list them in any order and leave some out.
    AnalyticEvent eventMonetizationAdNotShown;
    // Its services are the upper limit for every format: RevenueTargets starts from them and takes
    // some away for banners.
    AnalyticEvent eventMonetizationAdRevenue;
    AnalyticEvent eventMonetizationAdClick;
    AnalyticEvent eventLevelStarted;
    AnalyticEvent eventLevelStats;
    AnalyticEvent eventLevelExited;
    AnalyticEvent eventLevelFinished;
    AnalyticEvent eventButtonTap;
    AnalyticEvent eventSessionStart;
    AnalyticEvent eventHintUse;

    // In the order of the file, which Load does not sort, so a search must not assume rising level
    // numbers.
    std::vector<LevelReachedData> levelReachedData;
    // A mask over the services of eventMonetizationAdRevenue, not a list of its own: a service
    // named only here still receives nothing.
    AffectedAnalytics bannerMonetizationTrackers = AffectedAnalytics::None; ///< Who is told of a banner's revenue.

    // More slots of the same kind, under the same rule: each is filled only through its row in the
    // .cpp table.
    AnalyticEvent eventRestartUse;
    AnalyticEvent eventExtraStandUse;
    AnalyticEvent eventTermsPopupShow;
    AnalyticEvent eventTermsPopupAccept;
    AnalyticEvent eventGdprPopupShow;
    AnalyticEvent eventGdprPopupAccept;
    AnalyticEvent eventGdprPopupDecline;
    AnalyticEvent eventNativeAttPopupShow;
    AnalyticEvent eventNativeAttPopupAccept;
    AnalyticEvent eventNativeAttPopupDecline;
    AnalyticEvent eventLevel2RingsSelect;
    AnalyticEvent eventLevel2RingsPlace;
    AnalyticEvent eventLevel2RingsReturn;
    AnalyticEvent eventNotificationPermissionShow;
    AnalyticEvent eventNotificationPermissionAccept;
    AnalyticEvent eventNotificationPermissionDecline;
    AnalyticEvent eventPushOpen;
    AnalyticEvent eventRateUsPopupShow;
    AnalyticEvent eventRateUsPopupRating;
    AnalyticEvent eventRateUsPopupClose;
    AnalyticEvent eventFeedbackPopupShow;
    AnalyticEvent eventFeedbackPopupSend;
    AnalyticEvent eventFeedbackPopupClose;
    AnalyticEvent eventShopPopupClose;
    AnalyticEvent eventShopPopupTap;
    AnalyticEvent eventShopPopupShow;
    AnalyticEvent eventShopExit;
    AnalyticEvent eventItemApply;
    AnalyticEvent eventRandomItemPurchase;
    AnalyticEvent eventRandomItemTap;
    AnalyticEvent eventFreeCoinsTap;
    AnalyticEvent eventShopTap;
    AnalyticEvent eventShopOpen;
    AnalyticEvent eventShopContentTap;
    AnalyticEvent eventShopContentAchieve;
    AnalyticEvent eventShopContentFail;
    AnalyticEvent eventShopBackgroundsTap;
    AnalyticEvent eventShopHoopsTap;
    AnalyticEvent eventCohort;
    AnalyticEvent eventSpecialLevelExitShow;
    AnalyticEvent eventSpecialLevelExitConfirm;
    AnalyticEvent eventSpecialLevelExitDecline;
    AnalyticEvent eventSpecialLevelPopupContinue;
    AnalyticEvent eventSpecialLevelPopupSkip;
    AnalyticEvent eventSpecialLevelPopupTap;
    AnalyticEvent eventSpecialLevelPopupShow;
    AnalyticEvent eventExtraCoinsTap;
    AnalyticEvent eventExtraCoinsPopupShow;
};

} // namespace Tolva::Analytics
