/*
 * Plays through sessions and compares the analytics events, in order and with their parameters,
 * against what the play should have caused. NewEvents returns what was logged since its last call,
 * so a test calls it both to check a step and to throw away events that do not matter. Values that
 * vary are hidden in the text and checked through latest, with a tolerance where they depend on
 * timing.
 */
#include "app/installers/GameInstaller.h"
#include "game/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>
#include <utility>

namespace Tolva::Tests {
namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

class ReportedPlay : public GameTest {
protected:
    /// The events since the last call, without those of ads; texts are quoted. Times, rates and scores show only as
    /// their names, with "?" for a value.
    std::vector<std::string> NewEvents() {
        const std::vector<Json> lines = ReadLines("analytics.jsonl");
        std::vector<std::string> events;
        // Moves the mark to the end and starts from the old one: with 3 lines seen and 5 in the
        // log, the last 2 are read. Skipped ad events count as seen too.
        for (const Json& line : std::span(lines).subspan(std::exchange(seen, lines.size()))) {
            std::string event = line.at("name");
            if (event.starts_with("monetization_") || event == "ad_impression") {
                continue;
            }
            for (const auto& [name, value] : line.at("params").items()) {
                // Only a number is hidden. A text under one of these names would show and fail the
                // comparison.
                const bool varies = name == "time_spent" || name == "fps" || name == "hardware_score";
                event += fmt::format(" {}={}", name, varies && value.is_number() ? "?" : value.dump());
            }
            events.push_back(event);
            latest[line.at("name")] = line.at("params");
        }
        return events;
    }

    // Needs rings in column 0 and at least one empty column.
    void MoveToAnEmptyColumn() {
        const Json columns = game->State().at("columns");
        const auto empty = std::ranges::find_if(columns, [](const Json& column) { return column["rings"].empty(); });
        game->TapColumn(0);
        game->TapColumn(static_cast<int>(empty - columns.begin()));
        game->Settle();
    }

    std::size_t seen = 0;
    std::map<std::string, Json> latest; ///< The parameters of the last event of each name.
};

TEST_F(ReportedPlay, FollowsASessionFromStartToKillAndRelaunch) {
    Launch();
    game->Dismiss();
    EXPECT_THAT(
        NewEvents(),
        ElementsAre(
            R"(session_start session_count=1 session_type="new")",
            R"(level_started level_id="tutorial_1" position="1" placement="main" level_state="new" hardware_score=?)"));
    EXPECT_GT(latest["level_started"]["hardware_score"].get<double>(), 0.0);
    // Four levels are solved from position 1, which leaves the game at position 5.
    for (int position = 1; position < 5; ++position) {
        game->Solve();
        game->Dismiss();
    }
    NewEvents();
    // Reads the state when it is called, so the text describes the level that is current at that
    // moment.
    const auto level = [&] {
        return fmt::format(R"(level_id={} position="{}")", game->State().at("level").dump(),
                           game->State().at("position").dump());
    };
    const auto started = [&](std::string_view state) {
        return fmt::format(R"(level_started {} placement="main" level_state="{}" hardware_score=?)", level(), state);
    };
    const auto stats = [&](int hints, int moves) {
        return fmt::format(R"(level_stats {} time_spent=? hints_used={} placement="main" moves_count={} fps=?)",
                           level(), hints, moves);
    };

    MoveToAnEmptyColumn();
    game->Tap("undo"); // The rings' way back counts as a move too.
    game->Wait(10.0);
    game->Tap("restart");
    game->Dismiss();
    EXPECT_THAT(
        NewEvents(),
        ElementsAre(R"(hint_use level_id="default_1" hint_type="undo" time_spent=? position="5" placement="main")",
                    stats(1, 2), "restart_use " + level() + R"( time_spent=? placement="main")", started("new")));
    // The ten seconds of waiting, and about one more for the moves themselves.
    EXPECT_NEAR(latest["restart_use"]["time_spent"].get<int>(), 11, 1);
    EXPECT_NEAR(latest["level_stats"]["fps"].get<int>(), 60, 1);

    MoveToAnEmptyColumn();
    game->Wait(20.0);
    // A pause of 299.9 seconds keeps the session, and one of 300 begins the next. Each pause sends
    // the statistics and starts them again from zero, so the single move shows in the first report
    // and not in the second.
    game->Background(299.9);
    game->Background(300.0);
    EXPECT_THAT(NewEvents(),
                ElementsAre(stats(0, 1), stats(0, 0), R"(session_start session_count=2 session_type="restored")"));

    game->Tap("undo");
    game->Settle();
    // Put together before the level is solved, because afterwards the state is that of the next
    // level.
    const std::string finished = "level_finished " + level() + R"( placement="main" time_spent=? hints_used=1 fps=?)";
    game->Solve();
    game->Dismiss();
    EXPECT_THAT(NewEvents(), ElementsAre(testing::StartsWith("hint_use"), "complete_level_05",
                                         testing::StartsWith("level_stats"), finished, started("new")));
    // The finish counts the whole level, while the statistics count from the last pause. The 20
    // seconds waited before that pause are therefore in the first alone.
    EXPECT_GE(latest["level_finished"]["time_spent"].get<int>() - latest["level_stats"]["time_spent"].get<int>(), 20);

    MoveToAnEmptyColumn();
    // The pause reports the move, so the stretch that the kill cuts off holds no moves and only
    // the 5.5 seconds after it.
    game->Background(1.0);
    game->Wait(5.5);
    NewEvents();
    game->Kill();
    game->Launch();
    game->Dismiss();
    // The statistics of the killed run are sent at the next launch, ahead of the new session. They
    // keep their time but have no frame rate.
    EXPECT_THAT(NewEvents(),
                ElementsAre(stats(0, 0), R"(session_start session_count=3 session_type="new")", started("continued")));
    EXPECT_NEAR(latest["level_stats"]["time_spent"].get<int>(), 5, 1);
    EXPECT_EQ(latest["level_stats"]["fps"], 0);
    EXPECT_EQ(game->Project().adsSessionValues.Session(), 3);

    game->Host().lifecycle.SetFocus(false);
    // Longer than the 300 seconds that end a session in a pause, so the loss of focus alone is
    // what is tested.
    game->Wait(301.0);
    game->Host().lifecycle.SetFocus(true);
    EXPECT_THAT(NewEvents(), IsEmpty()) << "only a pause ends a session";
}

TEST_F(ReportedPlay, TellsOfTheHudsOtherButtons) {
    Launch();
    game->Dismiss();
    // The index counts from 0 and the reported position from 1, so index 3 is position "4".
    game->Game().levelsController.LoadLevelWithIndex(3);
    game->Dismiss();
    NewEvents();
    for (const char* button : {"add", "menu", "shop"}) {
        game->Tap(button);
        game->Dismiss();
    }
    EXPECT_THAT(
        NewEvents(),
        ElementsAre(R"(extra_stand_use level_id="default_0" position="4" stand_part=1 parts_total=4 placement="main")",
                    R"(button_tap button_name="menu")", R"(shop_tap position="4")", R"(shop_open position="4")",
                    R"(shop_exit position="4")"));
}

TEST_F(ReportedPlay, KeepsALateAttributionIdAndAppliesItAtEveryLaunch) {
    Launch(R"({"attribution": {"latency": 30}})");
    // The id takes 30 seconds to arrive: at 29 there is none, and at 31 it has been reported.
    game->Wait(29.0);
    EXPECT_FALSE(game->Project().adjustIdConfig.CachedAdId());
    game->Wait(2.0);
    const Json property = {{"name", "adjust_id"}, {"value", game->Project().attributionSdk.Adid()}};
    EXPECT_THAT(ReadLines("user_properties.jsonl"), ElementsAre(property)) << "both callbacks bring it; it counts once";

    // With attribution failing, the second property can only come from the id that was kept.
    game->settings.attribution.faults.fails = true;
    game->Launch();
    game->Settle();
    EXPECT_THAT(ReadLines("user_properties.jsonl"), ElementsAre(property, property));
}

TEST_F(ReportedPlay, WritesNumbersForAttributionInTheDevicesCulture) {
    for (const auto& [locale, score] : {std::pair{"de-DE", "1,09375"}, std::pair{"en-US", "1.09375"}}) {
        game.reset();
        Launch(Json{{"device", {{"locale", locale}}}}.dump());
        game->Dismiss();
        // Searches from the end, so that a line left by the launch in the other locale is not
        // taken for this one. Without any score it gives null, which matches neither expected
        // value.
        const auto lastScore = [this](const std::string& file) {
            const std::vector<Json> lines = ReadLines(file);
            const auto started = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const Json& line) {
                return line["params"].contains("hardware_score");
            });
            return started != lines.rend() ? started->at("params").at("hardware_score") : Json();
        };
        // 1.09375 is 35/32, which a double holds exactly, so equality is sound. Analytics keeps it
        // as a number, while attribution gets a text with the comma or point of the locale.
        EXPECT_EQ(lastScore("analytics.jsonl"), 1.09375);
        EXPECT_EQ(lastScore("attribution.jsonl"), score) << locale;
    }
}

} // namespace
} // namespace Tolva::Tests
