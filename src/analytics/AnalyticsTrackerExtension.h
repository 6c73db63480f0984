/*
 * Lets game code report what happened through one typed call, with the tracker passed in as the
 * first argument. Level, game type and amounts come in with the call, so the caller must read them
 * at the moment of the event. GameAnalytics does this for play: it looks up the current level,
 * game type, time and frame rate, then calls the matching function here. Several functions take
 * neighbouring arguments of the same type, which the compiler cannot tell apart, so their order
 * needs care at the call.
 */
#pragma once

#include "contracts/device/PushNotification.h"
#include "contracts/gameplay/GameType.h"
#include "contracts/gameplay/LevelIndex.h"

#include <string_view>

namespace Tolva::Analytics {

// The tracker is passed by reference, so its name is enough in this header.
class IAnalyticsTracker;

/// One operation for each event of the game; it fixes the event's parameters and their order.
/// Screens and services call these, and never build an event themselves.
namespace AnalyticsTrackerExtension {

// Play
void TrackLevelStart(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, std::string_view levelState,
                     Gameplay::GameType gameType, double hardwareScore);
// An int and a bool convert into each other silently, so swapping `fps` and `isSuccess` would
// still compile.
void TrackLevelFinish(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, int fps, bool isSuccess,
                      Gameplay::GameType gameType);
// GameAnalytics gets `buttonName` from AnalyticsButtonExtension::AnalyticsString, which keeps the
// spelling in one place instead of at each call.
void TrackButtonTap(IAnalyticsTracker& tracker, std::string_view buttonName);
// `timeSpent` is in whole seconds. GameAnalytics passes the time of the whole level, including
// what was played before the app last went to the background.
void TrackRestartUse(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, int timeSpent,
                     Gameplay::GameType gameType);
// Part number 2 out of 3 is passed as 2, 3. Both are ints, so a swap compiles and reports part 3
// of 2.
void TrackExtraStandUse(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, int standPart,
                        int partsTotal, Gameplay::GameType gameType);
// Takes the same facts as TrackExtraCoinsTap, so that a show and a tap can be compared by level,
// game type and amount.
void TrackExtraCoinsPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex,
                              Gameplay::GameType gameType, int coinsAmount);
void TrackExtraCoinsTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, Gameplay::GameType gameType,
                        int coinsAmount);

// Consent
void TrackTermsPopupShow(IAnalyticsTracker& tracker);
void TrackTermsPopupAccept(IAnalyticsTracker& tracker);
void TrackGdprPopupShow(IAnalyticsTracker& tracker);
// Reporting an answer is separate from applying it: the event trackers learn of the consent itself
// through SetConsent.
void TrackGdprPopupAccept(IAnalyticsTracker& tracker);
void TrackGdprPopupDecline(IAnalyticsTracker& tracker);
void TrackNativeAttPopupShow(IAnalyticsTracker& tracker);
void TrackNativeAttPopupAccept(IAnalyticsTracker& tracker);
void TrackNativeAttPopupDecline(IAnalyticsTracker& tracker);

// Notifications
void TrackNotificationPermissionShow(IAnalyticsTracker& tracker);
void TrackNotificationPermissionAccept(IAnalyticsTracker& tracker);
void TrackNotificationPermissionDecline(IAnalyticsTracker& tracker);
/// A type that is no retention push sends nothing, and logs a warning.
void TrackLocalPushOpen(IAnalyticsTracker& tracker, Device::PushType pushType, std::string_view position);

// Rating and feedback
void TrackRateUsPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
void TrackRateUsPopupRating(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, int rating);
void TrackRateUsPopupClose(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
void TrackFeedbackPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
void TrackFeedbackPopupSend(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
void TrackFeedbackPopupClose(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);

// Shop
void TrackShopPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
void TrackShopPopupTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
void TrackShopPopupClose(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
// The shop's tap, open and exit are calls of their own, apart from the show, tap and close of the
// shop popup.
void TrackShopTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
void TrackShopOpen(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
void TrackShopExit(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex);
void TrackShopBackgroundsTap(IAnalyticsTracker& tracker);
void TrackShopHoopsTap(IAnalyticsTracker& tracker);
// `itemType` stands before `itemId` here and in the fail and achieve calls. The views own no text,
// so the strings behind them must live until the call returns.
void TrackShopContentTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, std::string_view itemType,
                         std::string_view itemId);
void TrackShopContentFail(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, std::string_view itemType,
                          std::string_view itemId);
void TrackShopContentAchieve(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex,
                             std::string_view itemType, std::string_view itemId);
// The placement sits between the type and the id. Appending it to the arguments of a content call,
// as type, id, placement, would compile and mislabel both of the last two.
void TrackItemApply(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, std::string_view itemType,
                    std::string_view placement, std::string_view itemId);
void TrackFreeCoinsTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& levelIndex, bool isActive);

// Special levels
void TrackSpecialLevelExitShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special);
void TrackSpecialLevelExitConfirm(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special);
void TrackSpecialLevelExitDecline(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special);
// The special level comes first and the main level second in the four popup calls. Both have the
// same type, so a swap goes unnoticed by the compiler.
void TrackSpecialLevelPopupShow(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special,
                                const Gameplay::LevelIndex& main);
void TrackSpecialLevelPopupTap(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special,
                               const Gameplay::LevelIndex& main);
void TrackSpecialLevelPopupSkip(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special,
                                const Gameplay::LevelIndex& main);
void TrackSpecialLevelPopupContinue(IAnalyticsTracker& tracker, const Gameplay::LevelIndex& special,
                                    const Gameplay::LevelIndex& main);

} // namespace AnalyticsTrackerExtension
} // namespace Tolva::Analytics
