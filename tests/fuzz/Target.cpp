/*
 * Runs a whole game behind four sources of text: saved states, level lines, remote configuration
 * and deep links. GameTarget starts the game in its constructor and keeps it for every later run,
 * so what one input leaves behind is still there for the next. Run passes the input to the Feed of
 * the derived class. A refusal by a parser or by the first CheckLevelState ends the run quietly,
 * while a broken promise leaves Run as an exception. The two level targets differ in how they read
 * their input and then share LevelTarget::Resume.
 */
#include "fuzz/Target.h"

#include "app/installers/UIInstaller.h"
#include "contracts/remoteconfig/Keys.h"
#include "driver/Driver.h"
#include "engine/runtime/Json.h"
#include "engine/storage/Files.h"
#include "gameplay/levels/data/LevelJson.h"
#include "gameplay/levels/saving/CheckLevelState.h"
#include "gameplay/rules/LevelHistory.h"
#include "screens/finish/ExtraRewardOffers.h"
#include "support/TemporaryDirectory.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace Tolva::Tests::Fuzz {
namespace {

using Gameplay::LevelState;

// Throws std::logic_error, which the handlers for std::runtime_error do not catch, so a broken
// promise cannot pass for a refused input.
void Require(bool holds, const char* otherwise) {
    if (!holds) {
        throw std::logic_error(otherwise);
    }
}

/// The game, past its tutorial, with a companion for the service menu and a remote configuration in a file.
class GameTarget : public Target {
public:
    // The logs are taken and dropped, so an input that merely makes the game log an error still
    // passes. If Feed throws, they are left as they are.
    void Run(std::string_view input) final {
        Feed(input);
        for (const auto severity : {Engine::Severity::Message, Engine::Severity::Warning, Engine::Severity::Error}) {
            game.TakeLog(severity);
        }
    }

protected:
    static constexpr int LEVEL_INDEX = 20;

    // The members are already built when this body runs, so the game is up and only has to be
    // brought to its level.
    GameTarget() {
        game.Dismiss();
        game.Game().levelsController.LoadLevelWithIndex(LEVEL_INDEX);
        game.Dismiss();
    }

    virtual void Feed(std::string_view input) = 0;

    // The order of these three members matters. The path is made from the directory, and
    // MakeSettings reads the path while the game is being built. Destruction goes the other way,
    // so the game ends while its directory still exists.
    TemporaryDirectory directory;
    const std::filesystem::path remoteFile = directory.Path() / "remote.json";
    Tools::Driver game{{.dataDirectory = directory.Path()}, MakeSettings()};

private:
    // Called from the initialiser of the game, so it may use only members declared above that one.
    App::Settings MakeSettings() const {
        App::Settings settings;
        settings.remoteConfig.url = "file://" + remoteFile.string();
        settings.serviceMenu.proofText = "unknown to the fuzzer";
        settings.device.handledSchemes = {"com.harrowdell.servicemenu"};
        return settings;
    }
};

/// Whatever CheckLevelState lets through can be stored, undone to its start, played on and shown.
class LevelTarget : public GameTarget {
protected:
    std::vector<std::string> FirstLineOfEachPool() const {
        std::vector<std::string> lines;
        for (const std::string& pool : game.Host().assets.List("levels/default")) {
            const std::string text = game.Host().assets.Read("levels/default/" + pool);
            // Without a line break, find gives npos and substr takes the whole text.
            lines.push_back(text.substr(0, text.find('\n')));
        }
        return lines;
    }

    std::unique_ptr<Gameplay::ILevelModel> ModelOf(const LevelState& state) const {
        // The undo steps of the state go into a history of their own, which Resume later winds
        // back through the model.
        return Gameplay::LevelModelFactory(Layouts()).CreateModel(
            state, std::make_unique<Gameplay::LevelHistory>(state.undoHistory), true, columnModels);
    }

    /// Tries each column on the next, and stops short of a win.
    static LevelState PlayOn(Gameplay::ILevelModel& level) {
        level.AddItem();
        LevelState state = level.State();
        const auto columns = level.Columns();
        // With three columns the pairs are 0 to 1, 1 to 2 and 2 to 0. A single column is paired
        // with itself, and with none the loop does not run, so the remainder is never taken by
        // zero.
        for (std::size_t from = 0; from < columns.size() && !level.IsCompleted(); ++from) {
            // Taken before each pair of taps, so if that pair completes the level, the state
            // returned is the one just before it.
            state = level.State();
            level.Select(*columns[from]);
            level.Select(*columns[(from + 1) % columns.size()]);
            // Drops a selection that a refused move may have left, so that the next pair starts
            // afresh.
            level.Deselect();
        }
        return state;
    }

    // Only this first check may refuse the state. Everything after it stands outside the try
    // block, so an exception from there counts as a failure, even one from CheckLevelState on the
    // state that was played on.
    void Resume(const LevelState& state) {
        try {
            Gameplay::CheckLevelState(state, Layouts());
        } catch (const std::runtime_error&) {
            return;
        }
        Require(Gameplay::ReadLevelState(Gameplay::WriteLevelState(state)) == state, "the state is not kept as it is");
        const auto level = ModelOf(state);
        Gameplay::CheckLevelState(PlayOn(*level), Layouts());
        // Takes back the moves of PlayOn and then those that the state brought with it.
        while (level->History().CanUndo()) {
            level->History().Undo();
        }
        // Building a board takes a hundred times as long as the rest, so it is done only for a new kind of one.
        if (shapesShown.insert(ShapeOf(state)).second) {
            Show(state);
        }
    }

private:
    const Gameplay::GameFieldLayouts& Layouts() const { return game.Game().layouts.Layouts(); }

    // Needs at least one column, for both the maximum and front(). The layout is clamped so that
    // odd numbers do not each count as a new shape: 201 and 5000 both become 100, and -7 becomes
    // -1.
    static std::vector<int> ShapeOf(const LevelState& state) {
        const Gameplay::LevelData& level = state.initialData;
        const auto& columns = state.columns ? *state.columns : level.columns;
        return {static_cast<int>(level.levelDisplayType),
                std::clamp(level.layoutType, -1, 100),
                static_cast<int>(columns.size()),
                std::ranges::max(columns, {}, &Gameplay::Column::maxItemsCount).maxItemsCount,
                columns.front().hiddenItemsCount,
                state.undoHistory.empty() ? 0 : state.undoHistory.back().count};
    }

    // Saves the state under the id of the level that the game is on, so that loading the level
    // picks it up. The copy is needed because the id is changed.
    void Show(LevelState state) {
        state.initialData.id = game.Level().Id();
        Gameplay::DefaultLevelPersistence(game.Project().persistence, Layouts(),
                                          Core::Constants::DEFAULT_GAME_TYPE_PREFIX)
            .SaveLevelState(state);
        game.Game().levelsController.LoadLevel();
        Require(game.Level().State().initialData == state.initialData, "the state is not resumed");
        game.Settle();
        game.CheckBoard();
        game.Level().History().Undo();
        game.Level().AddItem();
        game.Settle();
        game.CheckBoard();
    }

    Gameplay::ColumnModelFactory columnModels;
    std::set<std::vector<int>> shapesShown;
};

class SavedState final : public LevelTarget {
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        // Playing on before writing gives seeds that hold a game in progress rather than a bare
        // starting layout.
        for (const std::string& line : FirstLineOfEachPool()) {
            const auto level = ModelOf({Gameplay::ReadLevelLine(line)->ConvertToLevelData("seed")});
            seeds.push_back(Gameplay::WriteLevelState(PlayOn(*level)));
        }
        return seeds;
    }

    void Feed(std::string_view input) override {
        std::optional<LevelState> state;
        try {
            state = Gameplay::ReadLevelState(input);
        } catch (const std::runtime_error&) {
            return;
        }
        // The reader may refuse by throwing or by giving no value, and both end the run without a
        // failure.
        if (state) {
            Resume(*state);
        }
    }
};

class LevelLine final : public LevelTarget {
    std::vector<std::string> Seeds() override { return FirstLineOfEachPool(); }

    void Feed(std::string_view input) override {
        std::optional<Gameplay::LevelSegmentedData> level;
        try {
            level = Gameplay::ReadLevelLine(input);
        } catch (const std::runtime_error&) {
            return;
        }
        if (level) {
            Resume({level->ConvertToLevelData("line")});
        }
    }
};

/// The input is fetched as the remote configuration, and then all that depends on it is worked out.
class RemoteValues final : public GameTarget {
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds{"{}"};
        const Engine::Json defaults =
            game.Host().assets.ReadJson(RemoteConfig::FirebaseRemoteConfig::DEFAULT_REMOTE_CONFIG_FILENAME);
        for (const auto& [key, value] : defaults.items()) {
            // The inner pair starts with a string, so this makes an object with one member and not
            // an array.
            seeds.push_back(Engine::Json{{key, value}}.dump());
        }
        return seeds;
    }

    void Feed(std::string_view input) override {
        static constexpr int FRAMES_OF_A_FETCH = 6;
        App::ProjectInstaller& project = game.Project();
        Engine::WriteFileAtomically(remoteFile, input);
        project.remoteConfig.Fetch();
        game.Wait(FRAMES_OF_A_FETCH * Engine::VirtualMachine::FRAME_SECONDS);
        const bool isFetched = project.remoteConfigSdk.LastFetchStatus() == Sdk::LastFetchStatus::Success;
        // An empty object must always be fetched, which shows that the wait is long enough. For
        // any other input a failed fetch is a refusal.
        Require(isFetched || input != "{}", "a fetch takes more frames than it is given");
        if (!isFetched) {
            return;
        }

        // Each of these is slow, and has nothing new to show unless its key is there.
        const auto mentions = [input](std::string_view key) { return input.find(key) != input.npos; };
        if (mentions("Notification_Config")) {
            game.Background(1.0);
        }
        if (mentions("Storage_Config")) {
            project.storage.Configure();
        }
        if (mentions("QuestionsMode") || mentions("level_config_id")) {
            game.Game().levelsController.LoadLevel();
        }
        if (mentions("reward") || mentions("special_mode_config") || mentions("shop_data")) {
            // The results here are dropped: the calls just have to return without throwing.
            game.Game().specialLevelsController.CurrentLayoutType();
            Screens::ExtraRewardOffers::IsDue(project.remoteConfig, LEVEL_INDEX);
            CheckReward(game.Game().levelsController.LevelCompleteReward());
            CheckReward(game.Game().specialLevelsController.LevelCompleteReward());
        }
        if (mentions("rate_us_show_levels")) {
            project.remoteConfig.GetValue(RemoteConfig::Keys::LevelsToShowRateUs);
        }
    }

    // Zero passes. A negative amount, such as an overflowing product may give, does not.
    void CheckReward(int reward) const {
        Screens::ExtraRewardOffers offers;
        offers.SetClaimed(false);
        Require(reward >= 0 && offers.MakeOffer(game.Project().remoteConfig, reward) >= 0, "a level would cost coins");
    }
};

/// Without the proof text, no link switches the service menu on or opens anything but the companion.
class DeepLink final : public GameTarget {
    std::vector<std::string> Seeds() override {
        return {"com.harrowdell.tolva://ServiceMenu/enableMenu?token=900150983cd24fb0d6963f7d28e17f72&x=%20+",
                "com.harrowdell.tolva://user@ServiceMenu:1/disableMenu#end"};
    }

    void Feed(std::string_view input) override {
        // The first begins a handshake, and the second is taken for its answer.
        game.Host().lifecycle.ActivateDeepLink(std::string(input));
        game.Link(std::string(input));
        Require(!game.Project().serviceMenu.IsMenuEnabled(), "the menu is on without the token");
        // Empties the list as it reads it, so that each input answers only for the links it opened
        // itself.
        for (const std::string& url : std::exchange(game.machine.system.openedUrls, {})) {
            Require(url.starts_with("com.harrowdell.servicemenu://ServiceMenu/subscribe?"), "a strange link is opened");
        }
    }
};

} // namespace

// Names are compared exactly, and each call that matches one starts a new game.
std::unique_ptr<Target> MakeTarget(std::string_view name) {
    if (name == "saved-state") {
        return std::make_unique<SavedState>();
    }
    if (name == "level-line") {
        return std::make_unique<LevelLine>();
    }
    if (name == "remote-values") {
        return std::make_unique<RemoteValues>();
    }
    if (name == "deep-link") {
        return std::make_unique<DeepLink>();
    }
    throw std::invalid_argument(fmt::format("there is no fuzz target \"{}\"", name));
}

} // namespace Tolva::Tests::Fuzz
