/*
 * Pins down the exact events that the tracking calls produce. The fixture records each event as
 * one line, its name followed by its parameters, and the tests compare those lines. Two further
 * tests check the shipped event names against their slots and the text of a fractional number
 * under different cultures.
 */
#include "analytics/AnalyticsTrackerExtension.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

#include <cctype>

namespace Tolva::Tests {
namespace {

using namespace Analytics::AnalyticsTrackerExtension;
using Gameplay::GameType;
using testing::ElementsAre;

class Catalogue : public EngineTest {
protected:
    // Declared before tracker, which refers to the one inside it.
    RecordingAnalytics analytics{*host};
    Analytics::IAnalyticsTracker& tracker = analytics.Tracker();
    const Gameplay::LevelIndex level{"main_9", 12};
    const Gameplay::LevelIndex special{"special_2", 3};
};

// Whole lines are compared in sequence, so a renamed, added or moved parameter fails.
// GameType::Default is sent as "main". Skipping the special level's popup sends both positions: 3
// for the special level and 12 for the main one.
TEST_F(Catalogue, FixesEachEventsParametersAndTheirOrder) {
    TrackGdprPopupDecline(tracker);
    TrackRateUsPopupRating(tracker, level, 4);
    TrackShopPopupClose(tracker, level);
    TrackShopContentFail(tracker, level, "rings", "gold");
    TrackItemApply(tracker, level, "rings", "shop", "gold");
    TrackFreeCoinsTap(tracker, level, true);
    TrackExtraStandUse(tracker, special, 1, 4, GameType::Special);
    TrackExtraCoinsTap(tracker, level, GameType::Default, 75);
    TrackSpecialLevelExitConfirm(tracker, special);
    TrackSpecialLevelPopupSkip(tracker, special, level);
    TrackLocalPushOpen(tracker, Device::PushType::DayThreeRetention, "12");

    const std::vector<std::string> expected = {
        "gdpr_popup_decline",
        "rate_us_popup_rating rating=4 position=12",
        "shop_popup_close position=12",
        "shop_content_fail position=12 item_type=rings item_id=gold",
        "item_apply position=12 item_type=rings placement=shop item_id=gold",
        "free_coins_tap position=12 is_actvie=1",
        "extra_stand_use level_id=special_2 position=3 stand_part=1 parts_total=4 placement=special",
        "extra_coins_tap level_id=main_9 position=12 placement=main coins_amount=75",
        "special_level_exit_confirm level_id=special_2 position=3",
        "special_level_popup_skip level_id=special_2 position=3 position_main=12",
        "push_open reason=not_active_3_days position=12 push_type=local",
    };
    EXPECT_EQ(analytics.Events(), expected);
}

TEST_F(Catalogue, SendsNothingForWhatItCannotName) {
    // This push type has no reason to report, so no event is sent.
    TrackLocalPushOpen(tracker, Device::PushType::Default, "12");
    // An unknown game type throws before anything is recorded, as the final list shows.
    EXPECT_THROW(TrackRestartUse(tracker, level, 1, static_cast<GameType>(7)), std::out_of_range);
    // 4 is no milestone and sends nothing; 5 is padded to two digits, and 100 keeps its three.
    for (const int completed : {4, 5, 100}) {
        tracker.TrackLevelReachedIfNecessary(completed);
    }
    EXPECT_THAT(analytics.Events(), ElementsAre("complete_level_05", "complete_level_100"));
}

TEST_F(Catalogue, NamesEveryShippedEventAfterItsSlot) {
    const Engine::Json events = host->assets.ReadJson("tunables/analytics.json").at("events");
    for (const auto& [slot, event] : events.items()) {
        std::string name;
        // Drops the leading "event" and puts an underscore before each later capital, so a slot
        // "eventShopOpen" would need the name "shop_open". The letters are unsigned because
        // std::isupper is undefined for negative values other than EOF.
        for (const unsigned char letter : slot.substr(std::string_view("event").size())) {
            name += std::isupper(letter) && !name.empty() ? "_" : "";
            name += static_cast<char>(std::tolower(letter));
        }
        EXPECT_EQ(event.at("name"), name);
    }
}

// A region can overrule its language: "es-ES" takes a comma but "es-MX" a point, and "de-CH"
// differs from "de". Unknown cultures use a point. The text holds at most 15 significant digits,
// so a third ends after fifteen threes, and an exponent has at least two digits, as in "1,5E-07".
TEST(DoubleParameter, HasTheDecimalMarkOfTheDevicesCulture) {
    const struct {
        const char* culture;
        double value;
        const char* text;
    } cases[] = {
        {"en-US", 0.5, "0.5"},      {"de-DE", 0.5, "0,5"},
        {"de", 1.09375, "1,09375"}, {"en", -2.5, "-2.5"},
        {"pt-BR", 0.25, "0,25"},    {"pt_BR", 0.25, "0.25"}, // No language tag, as the settings hold too.
        {"es-ES", 0.5, "0,5"},      {"es-MX", 0.5, "0.5"},
        {"de-CH", 0.5, "0.5"},      {"en-ZA", 0.5, "0,5"},
        {"xx-YY", 0.5, "0.5"},      {"", 0.5, "0.5"},
        {"fr-FR", 250, "250"},      {"ru-RU", 1.0 / 3.0, "0,333333333333333"},
        {"de-DE", 1e20, "1E+20"},   {"it-IT", 1.5e-7, "1,5E-07"},
    };
    for (const auto& [culture, value, text] : cases) {
        const Analytics::AnalyticParameter parameter("p", value, Engine::NumberCulture(culture));
        EXPECT_EQ(parameter.stringValue, text) << culture << " " << value;
        // The culture shapes only the text; the number itself must come through unchanged.
        EXPECT_EQ(parameter.doubleValue, value);
    }
}

} // namespace
} // namespace Tolva::Tests
