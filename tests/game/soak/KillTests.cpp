/*
 * Plays the real program as a child process, kills it at a random moment, starts it again on the
 * same data and compares what it has kept with what it had shown. Ask sends a command and waits
 * for its answer, Observe copies the shown progress into seen, and Stored reads the progress that
 * a new launch finds. NextCommand chooses from the last state, so Observe or Stored must have run
 * before it.
 */
#include "contracts/core/Constants.h"
#include "contracts/core/PreferenceKeys.h"
#include "engine/runtime/Random.h"
#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "game/soak/Soak.h"
#include "support/Process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <set>
#include <thread>

namespace Tolva::Tests {
namespace {

using Engine::Json;
using Stopwatch = std::chrono::steady_clock;

// Both the shop's price and the sum that the test expects to be missing after a purchase.
constexpr int PRICE = 100;

/// A generous game, so that a short life sees special levels and plenty of shopping. Every skin has the one price.
Json RemoteValues() {
    Json values = Engine::ParseJson(R"({
        "shop_data": {"earn_currency_amount": 100, "level_complete_reward": 60, "shop_popup_frequency": 15,
                      "shop_popup_show_count": 2},
        "special_mode_config": {"show_popup": true, "popup_first_show": 5, "popup_frequency": 3,
                                "level_complete_reward": 60, "initial_level_order": [], "frequency_level_order": [3, 4]}
    })");
    for (int number = 1; number <= 11; ++number) {
        values["Storage_Config"]["Storage"].push_back({{"Id", fmt::format("background_{}", number)},
                                                       {"Category", "Background"},
                                                       {"Content", {{"UnlockType", "BuyInShop"}, {"Amount", PRICE}}}});
    }
    return values;
}

/// What the player has earned.
struct Progress {
    int levels = 0;
    int specialLevels = 0;
    int coins = 0;
    // Leaves out the default background, which Stored skips and NextCommand does not buy.
    std::set<std::string> skins;
};

/// Plays and shops in a real tolva-drive, and kills it in the middle of something. The parameter is the seed.
class Kill : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Engine::WriteFileAtomically(directory.Path() / "remote.json", Engine::ToText(RemoteValues()));
        const Json settings{{"remote_config", {{"url", "file://" + (directory.Path() / "remote.json").string()}}}};
        Engine::WriteFileAtomically(directory.Path() / "settings.json", Engine::ToText(settings));
    }

    void Start() {
        // Takes the place of the last process but keeps its data directory, so each launch meets
        // what the kill left behind.
        running.emplace(Process::Built("tolva-drive"),
                        std::vector<std::string>{"--data-dir", directory.Path() / "data", "--settings",
                                                 directory.Path() / "settings.json", "--seed",
                                                 std::to_string(random.Range(0, 1'000'000))});
    }

    // Gives all skins one timing: "tap background_7" becomes "tap background". A command without
    // an underscore stays whole.
    static std::string KindOf(const std::string& command) { return command.substr(0, command.find('_')); }

    Json Ask(const std::string& command) {
        const auto start = Stopwatch::now();
        running->WriteLine(command);
        std::string log;
        // A line that starts with a brace is the answer, and the lines before it are log. If the
        // output ends first, the log goes into the exception.
        while (const auto line = running->ReadLine()) {
            if (line->starts_with('{')) {
                durations[KindOf(command)] = Stopwatch::now() - start;
                return Engine::ParseJson(*line);
            }
            log += *line + '\n';
        }
        throw std::runtime_error(fmt::format("the game ended at \"{}\": {}", command, log));
    }

    /// Kills the game at some moment of the time that such a command took when it last ran to its end.
    void KillDuring(const std::string& command) {
        // A command that has not yet been timed is taken to last 100 ms.
        const auto known = durations.try_emplace(KindOf(command), std::chrono::milliseconds(100)).first;
        running->WriteLine(command);
        std::this_thread::sleep_for(known->second * random.Range(0.0f, 1.0f));
        running->Signal(SIGKILL);
        const auto [status, lines] = running->Finish();
        // 128 + 9 = 137 shows that the signal ended the game; one that had exited or crashed by
        // itself would give another status.
        EXPECT_EQ(status, 128 + SIGKILL) << testing::PrintToString(lines);
        // Ask has read all earlier answers, so an answer among these lines belongs to this
        // command, which was then complete before the kill.
        const bool wasAnswered = std::ranges::any_of(lines, [](const auto& line) { return line.starts_with('{'); });
        Soak::Report("kills", 1);
        Soak::Report(fmt::format("kills {} \"{}\"", wasAnswered ? "just after" : "inside", KindOf(command)), 1);
    }

    /// Notes what the game has shown the player after a command.
    void Observe(const std::string& command) {
        state = Ask("state");
        // Positions count from 1, so position 4 means 3 wins. Only the counter for the kind of
        // level now shown is updated.
        const int won = state["position"].get<int>() - 1;
        (state["level"].get<std::string>().starts_with("special") ? seen.specialLevels : seen.levels) = won;
        // The exchange stores the new balance and gives back the old one. A fall means a purchase,
        // and "tap background_7" names the skin.
        if (const int coins = state["coins"]; std::exchange(seen.coins, coins) > coins) {
            seen.skins.insert(command.substr(command.find(' ') + 1));
        }
    }

    std::string NextCommand(const std::string& previous) {
        const auto buttons = state["buttons"].get<std::vector<std::string>>();
        const auto offers = [&buttons](std::string_view name) { return std::ranges::count(buttons, name) > 0; };
        const bool canPay = seen.coins >= PRICE;
        if (previous.starts_with("tap") || previous == "solve") {
            return "wait 4";
        }
        // The order is the priority: the first of these that is on offer is tapped.
        for (const char* button : {"apply", "claim", "continue", "next", "play"}) {
            if (offers(button)) {
                return fmt::format("tap {}", button);
            }
        }
        if (offers("tab-rings") && canPay) {
            const auto skin = std::ranges::find_if(buttons, [this](const std::string& name) {
                return name.starts_with("background_") && name != Core::Constants::DEFAULT_SKIN_BACKGROUND_ID &&
                       !seen.skins.contains(name);
            });
            if (skin != buttons.end()) {
                return "tap " + *skin;
            }
            // Does not swipe twice running, so a page with nothing to buy leads on to closing the
            // shop.
            if (previous != "swipe 500 800 40 800" && random.Chance(0.7f)) {
                return "swipe 500 800 40 800";
            }
        }
        if (!offers("restart") || state["completed"]) {
            return offers("close") ? "tap close" : "dismiss";
        }
        if (canPay && seen.levels >= 3 && seen.skins.size() < 11 && offers("menu") && random.Chance(0.7f)) {
            return "tap shop";
        }
        return random.Chance(0.1f) ? "background 5" : "solve";
    }

    /// What the launch that is running has found. Nothing has opened the store since the kill but the game itself.
    Progress Stored() {
        namespace Keys = Core::PreferenceKeys;
        // Also leaves in state what NextCommand needs for the first command of this launch.
        state = Ask("state");
        const auto store = Engine::KeyValueStore::CopyOf(directory.Path() / "data" / "prefs.db");
        Progress stored{state["position"].get<int>() - 1,
                        store->GetInt(Keys::GAME_SPECIAL_TOTAL_LEVEL_INDEX_KEY),
                        state["coins"],
                        {}};
        const Json inventory = Engine::ParseJson(store->GetString(Keys::INVENTORY_JSON_KEY));
        for (const std::string id : inventory["AvailableItems"]) {
            if (id.starts_with("background_") && id != Core::Constants::DEFAULT_SKIN_BACKGROUND_ID) {
                stored.skins.insert(id);
            }
        }
        const Json counts = Engine::ParseJson(store->GetString(Keys::TOTAL_COMPLETED_LEVELS_COUNT_KEY, "{}"));
        // A win is recorded in two places, the position and this count. Position 6 with a count of
        // 4 would mean that only one of them was saved.
        EXPECT_EQ(counts.value("Default", 0), stored.levels) << "a win is half stored";
        return stored;
    }

    Engine::Random random{static_cast<std::uint64_t>(GetParam())};
    std::optional<Process> running;
    // Outlives each process, so timings from earlier launches serve later kills.
    std::map<std::string, Stopwatch::duration> durations;
    Json state;
    Progress seen;
};

TEST_P(Kill, LosesNothingThatThePlayerHasSeenAndStoresNothingByHalves) {
    static const std::string START_UP = "settle";
    const int kills = Soak::Amount(4, 25);
    std::string command = START_UP;
    // Makes one launch more than there are kills, so that the last kill is checked too.
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE(fmt::format("after kill {}, in \"{}\"", kill, command));
        Start();
        // This skips the checks, so command and seen stay as they were and the next full launch
        // still allows for the command cut short before.
        if (kill < kills && random.Chance(0.1f)) {
            KillDuring(START_UP);
            continue;
        }
        Ask(START_UP);
        const Progress stored = Stored();

        // The command that was cut short may or may not have had its effect.
        EXPECT_THAT(stored.levels - seen.levels, testing::AnyOf(0, command == "solve" ? 1 : 0));
        EXPECT_GE(stored.specialLevels, seen.specialLevels);
        // Only the command cut short may explain a new skin. After "solve" the search finds no
        // space, npos + 1 is 0 and the whole word goes in, so the comparison fails, as it does for
        // a lost skin.
        if (stored.skins != seen.skins) {
            seen.skins.insert(command.substr(command.find(' ') + 1));
            EXPECT_EQ(stored.skins, seen.skins);
            EXPECT_EQ(stored.coins, seen.coins - PRICE);
        } else {
            EXPECT_GE(stored.coins, seen.coins);
        }
        // Stops here, since the next line would make a wrong result the measure for later
        // launches.
        ASSERT_FALSE(HasFailure());
        seen = stored;
        if (kill == kills) {
            break;
        }

        // Most kills go to the commands that write: a win, and a purchase.
        command = NextCommand(START_UP);
        // Draws before each command whether to cut that one short: half of the purchases, about
        // one solve in 7, one in 25 of the rest. The others run to their end and are observed.
        while (!random.Chance(command.starts_with("tap background") ? 0.5f : command == "solve" ? 0.15f : 0.04f)) {
            Ask(command);
            Observe(command);
            command = NextCommand(command);
        }
        KillDuring(command);
    }
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "data" / "prefs.db.damaged"));
    // The last launch is left to end by itself, and must do so without an error.
    EXPECT_EQ(running->Finish().status, 0);
    Soak::Report("levels won", seen.levels);
    Soak::Report("special levels won", seen.specialLevels);
    Soak::Report("skins bought", std::ssize(seen.skins));
}

// Range leaves out its end, so an amount of 2 gives the seeds 0 and 1.
INSTANTIATE_TEST_SUITE_P(Seeds, Kill, testing::Range(0, Soak::Amount(2, 40)));

} // namespace
} // namespace Tolva::Tests
