/*
 * Plays a career once to collect copies of the data directory at several stages, then damages such
 * a copy in one way after another and checks that the game still starts, pays for a win and lets
 * the player look around. Damage that the game is meant to refuse must instead stop it with the
 * expected message. The short tests spoil many values at once, and the parameterized ones spoil a
 * single value at a time, split into shares.
 */
#include "app/installers/UIInstaller.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "game/soak/Damage.h"
#include "game/soak/Soak.h"

#include <algorithm>
#include <deque>

namespace Tolva::Tests {
namespace {

namespace fs = std::filesystem;
using Engine::Json;

/// Damages the data of a real player, and then plays on.
class BadData : public GameTest {
protected:
    /// Plays a whole career in strides, and keeps a copy of the data directory from each stage of it.
    /// Every key and file that the copies hold is then damaged, so a new one needs no entry here.
    void SetUp() override {
        // The file has to exist before Start, whose settings point the remote config at it.
        Engine::WriteFileAtomically(directory.Path() / Damage::REMOTE_FILE, R"({"undo_steps": 7})");
        Start();
        JumpTo(8);
        // Pays for the purchase below, so that the first stage already holds bought skins, watched
        // ads and a used gift. Most cases are run against that stage.
        game->Ui().shopService.AddBalance(1000, "test");
        for (const char* button : {"shop", "background_3", "free-coins", "background_1", "apply"}) {
            TapAndWatchAnyAd(button);
        }
        game->Dismiss();
        KeepStage();

        game->Game().specialModeService.Play();
        KeepStage();
        JumpTo(PAST_THE_POOLS);
        KeepStage();
        JumpTo(PAST_THE_POOLS + 1);
        KeepStage();

        game->Game().specialModeService.Exit();
        JumpTo(RANDOM_QUESTION_LEVEL - 1);
        KeepStage();
        JumpTo(RANDOM_QUESTION_LEVEL);
        KeepStage();
    }

    void Survive(const Damage::Case& damage, const TemporaryDirectory& stage) {
        SCOPED_TRACE(damage.name);
        // The game must be gone before its directory is replaced; otherwise it would still have
        // the old files open and could write into the new ones.
        game.reset();
        fs::remove_all(directory.Path());
        fs::copy(stage.Path(), directory.Path(), fs::copy_options::recursive);
        damage.inflict(directory.Path());
        try {
            Start();
            // For damage that must be refused, getting this far is the failure, as Start should
            // have thrown.
            if (!damage.refusal.empty()) {
                ADD_FAILURE() << "the game started, where it must say \"" << damage.refusal << '"';
                return;
            }
            WinAndBePaid();
            LookAround();
        } catch (const std::exception& error) {
            // An exception passes only if a refusal is expected and its text is part of the
            // message. The emptiness check comes first because an empty text would be found in any
            // message.
            if (damage.refusal.empty() ||
                std::string_view(error.what()).find(damage.refusal) == std::string_view::npos) {
                ADD_FAILURE() << error.what();
            }
        }
    }

    static Json RemoteDefaults() {
        return Engine::AssetFiles::BesideProgram().ReadJson(
            RemoteConfig::FirebaseRemoteConfig::DEFAULT_REMOTE_CONFIG_FILENAME);
    }

    // A deque leaves its elements in place as it grows, so references to earlier stages stay
    // valid.
    std::deque<TemporaryDirectory> stages;

private:
    static constexpr int PAST_THE_POOLS = 130;
    static constexpr int RANDOM_QUESTION_LEVEL = 1411;

    void Start() {
        Launch(
            Json{{"remote_config", {{"url", "file://" + (directory.Path() / Damage::REMOTE_FILE).string()}}}}.dump());
        game->Dismiss();
        game->CheckBoard();
    }

    void JumpTo(int index) {
        game->Game().levelsController.LoadLevelWithIndex(index);
        game->Dismiss();
    }

    bool CanTap(std::string_view button) const { return std::ranges::count(game->Buttons(), button) > 0; }

    /// The first tutorial levels have few buttons.
    void Try(std::string_view button) {
        if (CanTap(button)) {
            game->Tap(button);
            game->Dismiss();
        }
    }

    void TapAndWatchAnyAd(std::string_view button) {
        game->Tap(button);
        game->Wait(1.0);
        // The same steps serve buttons that start an ad and buttons that do not: "skip" is there
        // only if one has begun.
        if (CanTap("skip")) {
            game->WaitUntil([&] { return CanTap("continue"); }, "the end of the ad");
            game->Tap("continue");
            game->Wait(0.5);
        }
        game->Settle();
    }

    /// With a move made, so that there is a saved level with a history.
    void KeepStage() {
        game->Dismiss();
        const auto columns = game->Level().Columns();
        // The move goes from a column that is neither solved nor empty into an empty one. Both
        // lookups are dereferenced, so each level where a stage is kept must have such a pair.
        const auto empty = std::ranges::find_if(columns, [](const auto* column) { return column->Items().empty(); });
        game->TapColumn((*std::ranges::find_if_not(columns, &Gameplay::IColumnModel::IsSolvedOrEmpty))->Index());
        game->TapColumn((*empty)->Index());
        // Going to the background gives the game occasion to save, and waiting for the workers
        // lets their writing end before the files are copied.
        game->Background(1.0);
        game->Host().runtime.Workers().WaitUntilIdle();

        const fs::path& stage = stages.emplace_back().Path();
        for (const fs::directory_entry& entry : fs::directory_iterator(directory.Path())) {
            // A socket cannot be copied, and fs::copy would report an error for it.
            if (!entry.is_socket()) {
                fs::copy(entry, stage / entry.path().filename(), fs::copy_options::recursive);
            }
        }
        // Closing the copy folds its journal in, as quitting would.
        Damage::StoredValues(stage);
    }

    /// A remote record that names no reward pays none.
    bool IsMeantToPay() const {
        const bool isSpecial = game->Game().levelsController.GameType() == Gameplay::GameType::Special;
        const auto value = game->Project().remoteConfigSdk.GetValue(isSpecial ? "special_mode_config" : "shop_data");
        // Parsing without exceptions turns broken JSON into a value that is not an object, and
        // such a record counts as meant to pay. An object counts only if it names a reward other
        // than 0, so {"level_complete_reward": 0} gives false.
        Json record = Json::parse(value.StringValue(), nullptr, false);
        return !record.is_object() ||
               (record.contains("level_complete_reward") && record["level_complete_reward"] != 0);
    }

    void WinAndBePaid() {
        Try("undo");
        // The balance and the expected payment are read before the win, while the level to be paid
        // for is still the current one.
        const double coinsBefore = game->Ui().shopService.GoldBalance();
        const bool isMeantToPay = IsMeantToPay();
        game->Solve();
        game->Dismiss();

        // After the win and the dismissed popups, an unfinished level must be on the board, ready
        // to play.
        EXPECT_FALSE(game->Level().IsCompleted());
        game->CheckBoard();
        const double coins = game->Ui().shopService.GoldBalance();
        // Where no payment is due, the balance may stay the same but must not fall.
        EXPECT_TRUE(isMeantToPay ? coins > coinsBefore : coins >= coinsBefore) << coinsBefore << " became " << coins;
        // Reads a copy of the store while the game is running, so the saved balance must already
        // equal the one in the game.
        const auto file = Engine::KeyValueStore::CopyOf(directory.Path() / "prefs.db");
        EXPECT_EQ(Core::DevicePrefsPersistence(*file).LoadDouble(Core::Constants::GOLD_CURRENCY_CODE, 0.0), coins);
    }

    /// Has the game read what a level alone does not.
    void LookAround() {
        Try("shop");
        game->Game().specialModeService.Play();
        game->Background(60.0);
        game->Quit();
    }
};

TEST_F(BadData, InEveryStoredKeyAtOnceLeavesAGameToPlay) {
    std::set<std::string> keys = Damage::KeysInSources();
    // Makes sure that the search of the sources has found keys at all, as an empty set would let
    // the test pass without damaging much.
    EXPECT_THAT(keys, testing::IsSupersetOf({"firebase_debug", "amazon_debug"}));
    for (const auto& [key, value] : Damage::StoredValues(stages.back().Path())) {
        // Without their markers, the migrations read the bad values too.
        if (!key.starts_with("migrations.")) {
            keys.insert(key);
        }
    }
    // The keys come from the last stage, where the career has gone furthest, while the data that
    // is damaged is that of the first.
    for (const Damage::Case& damage : Damage::OfAllStoredKeys(keys)) {
        Survive(damage, stages.front());
    }
}

TEST_F(BadData, InEveryRemoteKeyOrEveryFileAtOnceLeavesAGameToPlay) {
    for (const auto& cases : {Damage::OfAllRemoteKeys(RemoteDefaults()), Damage::OfAllFiles()}) {
        for (const Damage::Case& damage : cases) {
            Survive(damage, stages.front());
        }
    }
}

/// The long form: one bad value at a time, where no other can hide it. The cases are dealt out into shares.
class BadDatum : public BadData, public testing::WithParamInterface<int> {
public:
    static constexpr int SHARES = 16;

protected:
    void SurviveShare(std::string_view kind, const std::vector<Damage::Case>& cases, const TemporaryDirectory& stage) {
        for (const Damage::Case& damage : cases) {
            // The counter goes up for every case, taken or not, and runs on from call to call
            // within a test. Of 16 shares, number 3 takes cases 3, 19, 35 and so on. Each share
            // must see the cases in the same order, or some would be run twice and others not at
            // all.
            if (dealt++ % SHARES == GetParam()) {
                Survive(damage, stage);
                Soak::Report(kind, 1);
            }
        }
    }

private:
    int dealt = 0;
};

TEST_P(BadDatum, InAStoredKeyLeavesAGameToPlay) {
    // A key is damaged at the stage that first wrote it, which is one that reads it.
    std::set<std::string> done;
    for (const TemporaryDirectory& stage : stages) {
        for (const auto& [key, value] : Damage::StoredValues(stage.Path())) {
            if (done.insert(key).second) {
                SurviveShare("bad stored values", Damage::OfStoredKey(key, value), stage);
            }
        }
    }
    // What remains are keys that the sources name but that no stage has stored, so there is no
    // real value to start from.
    for (const std::string& key : Damage::KeysInSources()) {
        if (done.insert(key).second) {
            SurviveShare("bad stored values", Damage::OfStoredKey(key, ""), stages.front());
        }
    }
    // Each share walks through all the keys, so only share 0 reports their number and the total is
    // not multiplied.
    Soak::Report("stored keys", GetParam() == 0 ? std::ssize(done) : 0);
}

TEST_P(BadDatum, InARemoteKeyLeavesAGameToPlay) {
    const Json defaults = RemoteDefaults();
    for (const auto& [key, value] : defaults.items()) {
        SurviveShare("bad remote values", Damage::OfRemoteKey(key, value), stages.front());
    }
    Soak::Report("remote keys", GetParam() == 0 ? std::ssize(defaults) : 0);
}

TEST_P(BadDatum, InAFileLeavesAGameToPlay) {
    const TemporaryDirectory& stage = stages.front();
    // Directory iteration has no fixed order. The set sorts the paths, so that all the shares deal
    // out the same list.
    for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(stage.Path()), {})) {
        // A directory has no contents to read, so the empty fallback stands in for them.
        const std::string sound = Engine::TryReadFile(file).value_or("");
        SurviveShare("bad files", Damage::OfFile(file.lexically_relative(stage.Path()), sound, fs::is_directory(file)),
                     stage);
    }
    // The database has already had its turn among the files; these are further cases made for it
    // alone.
    SurviveShare("bad files", Damage::OfDatabase(Engine::ReadFile(stage.Path() / "prefs.db")), stage);
}

// Each number in the range becomes a test that runs one share. An amount of 0 leaves the range
// empty, and the long form does not run.
INSTANTIATE_TEST_SUITE_P(Share, BadDatum, testing::Range(0, Soak::Amount(0, BadDatum::SHARES)));
// GoogleTest reports a parameterized suite without instances as a failure unless it is allowed
// here, and an empty range makes none.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadDatum);

} // namespace
} // namespace Tolva::Tests
