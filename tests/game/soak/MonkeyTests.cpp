/*
 * Lets random events loose on the running game, one seed per test, and then shows that a level can
 * still be restarted and solved. The seed picks the world, the starting level and the choices
 * between rounds. The store is edited before the launch, rounds of events and relaunches follow,
 * and the figures go to Soak::Report, which prints them in the long form.
 */
#include "app/installers/UIInstaller.h"
#include "contracts/core/Constants.h"
#include "contracts/core/PreferenceKeys.h"
#include "engine/runtime/Random.h"
#include "game/GameTest.h"
#include "game/soak/Soak.h"

#include <iterator>

namespace Tolva::Tests {
namespace {

constexpr int EVENTS_IN_A_ROUND = 500;

/// The worlds that the monkey is let loose in. Between them, every outside service is slow or fails.
constexpr const char* WORLDS[] = {
    "{}",
    R"({"ads": {"no_fill": true}, "help_desk": {"fails": true}, "review": {"request_fails": true}})",
    R"({"ads": {"display_failure": true}, "native": {"sdk_version": 33}, "device": {"locale": "de-DE"}})",
    R"({"ads": {"latency": 4.5, "revenue": 0.01}, "header_bidding": {"latency": 2}, "help_desk": {"latency": 3},
        "review": {"latency": 2}, "native": {"sdk_version": 33}, "notifications": {"latency": 3}})",
    R"({"ads": {"no_connection": true}, "consent": {"no_connection": true}, "analytics": {"fails": true},
        "device": {"locale": "es-ES", "internet_reachable": false, "safe_area": {"top": 40, "bottom": 20}}})",
    R"({"ads": {"latency": 0, "tablet": true}, "review": {"launch_fails": true}, "notifications": {"fails": true}})",
    R"({"ads": {"start_failure": true}, "consent": {"form_failure": true}, "device": {"locale": "de-DE"}})",
};

/// Where it begins: on a fresh install, before the first special level, the shop's reminder and the pool's end.
constexpr int FIRST_LEVELS[] = {0, 8, 13, 0, 998};

/// The parameter is the seed.
class Monkey : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, LeavesAGameThatCanBePlayedOn) {
    const auto seed = static_cast<std::size_t>(GetParam());
    options.seed = seed;
    // The 5 starts and 7 worlds share no factor, so 35 seeds in a row meet each pair once: seed 9
    // starts at 998 in WORLDS[2]. A 0 leaves the store untouched, which is the fresh install.
    if (const int firstLevel = FIRST_LEVELS[seed % std::size(FIRST_LEVELS)]; firstLevel > 0) {
        EditStore([firstLevel](Engine::KeyValueStore& store) {
            store.SetInt(Core::PreferenceKeys::GAME_TOTAL_LEVEL_INDEX_KEY, firstLevel);
            store.SetString(Core::Constants::GOLD_CURRENCY_CODE, "1500");
        });
    }
    Launch(WORLDS[seed % std::size(WORLDS)]);

    Engine::Random random(seed);
    for (int round = 0; round < Soak::Amount(3, 10); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        Engine::Json tally;
        ASSERT_NO_THROW(tally = game->Execute(fmt::format("monkey {}", EVENTS_IN_A_ROUND)));
        const Engine::Json figures = tally.flatten();
        for (const auto& figure : figures.items()) {
            // A nested figure is named by its path, such as "/a/b", hence the slash cut off below.
            // An empty tally flattens to a null under an empty key, which this check keeps away
            // from substr.
            if (figure.value().is_number()) {
                Soak::Report(figure.key().substr(1), figure.value());
            }
        }

        // Some rounds begin in the middle of a start-up.
        if (random.Chance(0.2f)) {
            game->Kill();
            game->Launch();
        } else if (random.Chance(0.2f)) {
            // The chances are drawn in turn: 20 % for the kill above, 16 % for this launch without
            // one, 12.8 % for the popup. About half the rounds just go on.
            game->Launch();
        } else if (random.Chance(0.2f)) {
            game->Ui().popupManager.Create(Screens::UIPopup::RateUs, true); // No tap leads there.
        }
    }

    game->Dismiss();
    game->Tap("restart");
    game->Dismiss();
    game->Solve();
    game->Dismiss();
    game->Quit();
    // Reached when nothing above threw or failed an ASSERT, so the sum counts the seeds played to
    // the end.
    Soak::Report("seeds", 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, Soak::Amount(std::size(WORLDS), 200)));

} // namespace
} // namespace Tolva::Tests
