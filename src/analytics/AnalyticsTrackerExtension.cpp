/*
 * Turns game happenings into analytics events, with one free function for each. Most functions
 * pick an event by a pointer to a member of AnalyticsData, let a shared helper start the builder
 * with the level's fields, add what is particular to them and finish with Track. Level start,
 * level finish and button taps use the tracker's own event methods instead. The functions keep no
 * state, so the tracker passed in is all they work on.
 */
#include "analytics/AnalyticsTrackerExtension.h"

#include "contracts/analytics/AnalyticsData.h"
#include "contracts/analytics/IAnalyticsTracker.h"
#include "core/logging/DevLog.h"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace Tolva::Analytics::AnalyticsTrackerExtension {
namespace {

using Data = AnalyticsData;
using Slot = AnalyticEvent AnalyticsData::*;
using Gameplay::GameTypeExtensions::AnalyticsString;

// The slot is a pointer to member, applied to the tracker's own AnalyticsData, so the caller names
// an event without having the data object at hand. The builder is handed on by reference, which
// lets the helpers below extend one chain.
TrackEventBuilder& Start(IAnalyticsTracker& tracker, Slot slot) {
    return tracker.NewEvent(tracker.AnalyticsData().*slot);
}

// For events that need to know how far the player is but not which level it was. The position goes
// out as text, here and in the other helpers.
TrackEventBuilder& StartWithPosition(IAnalyticsTracker& tracker, Slot slot, const Gameplay::LevelIndex& levelIndex) {
    return Start(tracker, slot).Add(Data::PARAM_POSITION, std::to_string(levelIndex.position));
}

// Adds the id as well as the position, for events that concern one particular level.
TrackEventBuilder& StartWithLevel(IAnalyticsTracker& tracker, Slot slot, const Gameplay::LevelIndex& levelIndex) {
    return Start(tracker, slot)
        .Add(Data::PARAM_LEVEL_ID, levelIndex.id)
        .Add(Data::PARAM_POSITION, std::to_string(levelIndex.position));
}

// Shared by the popup and the tap, so both events carry the same fields and can be compared. The
// game type goes out under the placement parameter.
void TrackExtraCoins(IAnalyticsTracker& tracker, Slot slot, const Gameplay::LevelIndex& levelIndex,
                     Gameplay::GameType gameType, int coinsAmount) {
    StartWithLevel(tracker, slot, levelIndex)
        .Add(Data::PARAM_PLACEMENT, AnalyticsString(gameType))
        .Add(Data::PARAM_COINS_AMOUNT, coinsAmount)
        .Track();
}

// Shared by the tap, fail and achieve events of a shop item, which therefore differ in nothing but
// the event itself.
void TrackShopContent(IAnalyticsTracker& tracker, Slot slot, const Gameplay::LevelIndex& levelIndex,
                      std::string_view itemType, std::string_view itemId) {
    StartWithPosition(tracker, slot, levelIndex)
        .Add(Data::PARAM_ITEM_TYPE, itemType)
        .Add(Data::PARAM_ITEM_ID, itemId)
        .Track();
}

// The special level fills the usual id and position, and the main level adds only its position
// under a separate parameter. Swapping the two arguments would still compile, as both are
// LevelIndex.
void TrackSpecialLevelPopup(IAnalyticsTracker& tracker, Slot slot, const Gameplay::LevelIndex& special,
                            const Gameplay::LevelIndex& main) {
    StartWithLevel(tracker, slot, special).Add(Data::PARAM_POSITION_MAIN, std::to_string(main.position)).Track();
}

// Maps a retention push to the reason text that is sent with the event. These texts are reported
// values, so changing one splits the statistics for that push.
std::optional<std::string_view> PushReason(Device::PushType pushType) {
    switch (pushType) {
    case Device::PushType::DayZeroRetention:
        return "return_d0";
    case Device::PushType::DayOneRetention:
        return "not_active_1_day";
    case Device::PushType::DayThreeRetention:
        return "not_active_3_days";
    case Device::PushType::DaySevenRetention:
        return "not_active_7_days";
    case Device::PushType::DayFourteenRetention:
        return "not_active_14_days";
    default:
        // Covers Default as well as values that have no case above. An empty optional tells
        // TrackLocalPushOpen to send nothing.
        return std::nullopt;
    }
}

} // namespace

// The id, position, game type and level state are arguments of the tracker's own start event; only
// the hardware score is added to the builder.
void TrackLevelStart(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, std::string_view levelState,
                     Gameplay::GameType gameType, double hardwareScore) {
    tracker.LevelStartEvent(levelIndex.id, std::to_string(levelIndex.position), AnalyticsString(gameType), levelState)
        .Add(Data::PARAM_HARDWARE_SCORE, hardwareScore)
        .Track();
}

void TrackLevelFinish(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, int fps, bool /*isSuccess*/,
                      Gameplay::GameType gameType) {
    // The third argument is optional and is passed without a value.
    tracker
        .LevelFinishEvent(levelIndex.id, std::to_string(levelIndex.position), std::nullopt, AnalyticsString(gameType))
        .Add(Data::PARAM_FPS, fps)
        .Track();
}

void TrackButtonTap(IAnalyticsTracker& tracker, std::string_view buttonName) {
    tracker.ButtonTapEvent(buttonName).Track();
}

// The game type travels as the placement, as it does for the extra stand and extra coins events.
void TrackRestartUse(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, int timeSpent,
                     Gameplay::GameType gameType) {
    StartWithLevel(tracker, &Data::eventRestartUse, levelIndex)
        .Add(Data::PARAM_TIME_SPENT, timeSpent)
        .Add(Data::PARAM_PLACEMENT, AnalyticsString(gameType))
        .Track();
}

// Sends the part in use together with the total, so part 2 of 3 can be told from part 2 of 5.
void TrackExtraStandUse(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, int standPart,
                        int partsTotal, Gameplay::GameType gameType) {
    StartWithLevel(tracker, &Data::eventExtraStandUse, levelIndex)
        .Add(Data::PARAM_STAND_PART, standPart)
        .Add(Data::PARAM_PARTS_TOTAL, partsTotal)
        .Add(Data::PARAM_PLACEMENT, AnalyticsString(gameType))
        .Track();
}

// Differs from TrackExtraCoinsTap only in the slot, so a field added in TrackExtraCoins reaches
// both.
void TrackExtraCoinsPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex,
                              Gameplay::GameType gameType, int coinsAmount) {
    TrackExtraCoins(tracker, &Data::eventExtraCoinsPopupShow, levelIndex, gameType, coinsAmount);
}

void TrackExtraCoinsTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, Gameplay::GameType gameType,
                        int coinsAmount) {
    TrackExtraCoins(tracker, &Data::eventExtraCoinsTap, levelIndex, gameType, coinsAmount);
}

// The consent and permission events from here to TrackNotificationPermissionDecline carry no
// level, since Start adds no parameters of its own.
void TrackTermsPopupShow(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventTermsPopupShow).Track();
}

void TrackTermsPopupAccept(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventTermsPopupAccept).Track();
}

void TrackGdprPopupShow(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventGdprPopupShow).Track();
}

void TrackGdprPopupAccept(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventGdprPopupAccept).Track();
}

void TrackGdprPopupDecline(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventGdprPopupDecline).Track();
}

// Show, accept and decline are separate events here, so the answer is told by the event and not by
// a parameter.
void TrackNativeAttPopupShow(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventNativeAttPopupShow).Track();
}

void TrackNativeAttPopupAccept(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventNativeAttPopupAccept).Track();
}

void TrackNativeAttPopupDecline(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventNativeAttPopupDecline).Track();
}

void TrackNotificationPermissionShow(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventNotificationPermissionShow).Track();
}

void TrackNotificationPermissionAccept(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventNotificationPermissionAccept).Track();
}

void TrackNotificationPermissionDecline(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventNotificationPermissionDecline).Track();
}

// Only a push with a known reason becomes an event; otherwise a warning is logged and the tracker
// is not touched. The position arrives as ready text, unlike the LevelIndex that other functions
// take.
void TrackLocalPushOpen(IAnalyticsTracker& tracker, Device::PushType pushType, std::string_view position) {
    const std::optional<std::string_view> reason = PushReason(pushType);
    if (!reason) {
        // Default is logged by name and another unmapped value by its number, so the warning shows
        // which value has no reason.
        const bool isDefault = pushType == Device::PushType::Default;
        Core::DevLog::Warn(
            fmt::format("Unknown push type {0}", isDefault ? "Default" : std::to_string(static_cast<int>(pushType))));
        return;
    }
    // Reached only with a reason present. The push type is fixed to local, as this function
    // handles no other kind.
    Start(tracker, &Data::eventPushOpen)
        .Add(Data::PARAM_REASON, reason)
        .Add(Data::PARAM_POSITION, position)
        .Add(Data::PARAM_PUSH_TYPE, "local")
        .Track();
}

void TrackRateUsPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventRateUsPopupShow, levelIndex).Track();
}

// Builds the chain from Start so that the rating is added ahead of the position; the fields are
// otherwise those of StartWithPosition plus the rating.
void TrackRateUsPopupRating(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, int rating) {
    Start(tracker, &Data::eventRateUsPopupRating)
        .Add(Data::PARAM_RATING, rating)
        .Add(Data::PARAM_POSITION, std::to_string(levelIndex.position))
        .Track();
}

void TrackRateUsPopupClose(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventRateUsPopupClose, levelIndex).Track();
}

// The feedback events carry the position alone; the text that a player writes is not a parameter
// of any of them.
void TrackFeedbackPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventFeedbackPopupShow, levelIndex).Track();
}

void TrackFeedbackPopupSend(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventFeedbackPopupSend, levelIndex).Track();
}

void TrackFeedbackPopupClose(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventFeedbackPopupClose, levelIndex).Track();
}

// The shop popup has its own show, tap and close events, apart from the tap, open and exit events
// of the shop below.
void TrackShopPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventShopPopupShow, levelIndex).Track();
}

void TrackShopPopupTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventShopPopupTap, levelIndex).Track();
}

void TrackShopPopupClose(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventShopPopupClose, levelIndex).Track();
}

void TrackShopTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventShopTap, levelIndex).Track();
}

void TrackShopOpen(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventShopOpen, levelIndex).Track();
}

void TrackShopExit(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex) {
    StartWithPosition(tracker, &Data::eventShopExit, levelIndex).Track();
}

// The two section taps take no level, so unlike the other shop events they carry no position.
void TrackShopBackgroundsTap(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventShopBackgroundsTap).Track();
}

void TrackShopHoopsTap(IAnalyticsTracker& tracker) {
    Start(tracker, &Data::eventShopHoopsTap).Track();
}

// Both item arguments are plain string views, so their order matters: type first, then id.
void TrackShopContentTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, std::string_view itemType,
                         std::string_view itemId) {
    TrackShopContent(tracker, &Data::eventShopContentTap, levelIndex, itemType, itemId);
}

void TrackShopContentFail(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, std::string_view itemType,
                          std::string_view itemId) {
    TrackShopContent(tracker, &Data::eventShopContentFail, levelIndex, itemType, itemId);
}

// Takes the same arguments as the tap and fail events, so one item can be followed through all
// three by its type and id.
void TrackShopContentAchieve(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex,
                             std::string_view itemType, std::string_view itemId) {
    TrackShopContent(tracker, &Data::eventShopContentAchieve, levelIndex, itemType, itemId);
}

// Has the placement between the type and the id, so it cannot go through TrackShopContent. All
// three are string views, and a wrong order would compile unnoticed.
void TrackItemApply(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, std::string_view itemType,
                    std::string_view placement, std::string_view itemId) {
    StartWithPosition(tracker, &Data::eventItemApply, levelIndex)
        .Add(Data::PARAM_ITEM_TYPE, itemType)
        .Add(Data::PARAM_PLACEMENT, placement)
        .Add(Data::PARAM_ITEM_ID, itemId)
        .Track();
}

void TrackFreeCoinsTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, bool isActive) {
    StartWithPosition(tracker, &Data::eventFreeCoinsTap, levelIndex)
        .Add(Data::PARAM_IS_ACTIVE, isActive ? 1 : 0)
        .Track();
}

// The exit events describe the special level alone, with its id and position; the main level's
// position belongs to the popup events further down.
void TrackSpecialLevelExitShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special) {
    StartWithLevel(tracker, &Data::eventSpecialLevelExitShow, special).Track();
}

void TrackSpecialLevelExitConfirm(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special) {
    StartWithLevel(tracker, &Data::eventSpecialLevelExitConfirm, special).Track();
}

void TrackSpecialLevelExitDecline(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special) {
    StartWithLevel(tracker, &Data::eventSpecialLevelExitDecline, special).Track();
}

// This and the tap, skip and continue events share TrackSpecialLevelPopup. For a special level at
// position 3 and a main level at 20, each sends position 3 and main position 20.
void TrackSpecialLevelPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special,
                                const Gameplay::LevelIndex& main) {
    TrackSpecialLevelPopup(tracker, &Data::eventSpecialLevelPopupShow, special, main);
}

void TrackSpecialLevelPopupTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special,
                               const Gameplay::LevelIndex& main) {
    TrackSpecialLevelPopup(tracker, &Data::eventSpecialLevelPopupTap, special, main);
}

void TrackSpecialLevelPopupSkip(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special,
                                const Gameplay::LevelIndex& main) {
    TrackSpecialLevelPopup(tracker, &Data::eventSpecialLevelPopupSkip, special, main);
}

void TrackSpecialLevelPopupContinue(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special,
                                    const Gameplay::LevelIndex& main) {
    TrackSpecialLevelPopup(tracker, &Data::eventSpecialLevelPopupContinue, special, main);
}

} // namespace Tolva::Analytics::AnalyticsTrackerExtension
