/*
 * Lets a monkey play at random, then checks that the game still agrees with itself. The checks
 * compare the level with its beginning, the HUD with the services behind it, and the stored values
 * with those in memory. The first check that fails throws with a message saying what is wrong.
 * They run after Dismiss has cleared the board, and the one that taps comes last.
 */
#include "app/installers/UIInstaller.h"
#include "contracts/core/PreferenceKeys.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "engine/runtime/Json.h"
#include "engine/ui/text/Text.h"
#include "screens/controls/UILevelText.h"
#include "screens/controls/UIUndoButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Tolva::Tools {
namespace {

void Require(bool holds, std::string_view otherwise) {
    if (!holds) {
        throw std::runtime_error(std::string(otherwise));
    }
}

void CheckLevel(const Driver& driver) {
    const Gameplay::ILevelModel& level = driver.Level();
    Require(!level.IsCompleted(), "the level is won, and nothing leads to the next");
    // CheckPlayable relies on this: it takes the first column that is neither solved nor empty
    // without testing that there is one.
    Require(!std::ranges::all_of(level.Columns(), &Gameplay::IColumnModel::IsSolvedOrEmpty),
            "the rings are sorted, and the level is not won");

    // Counts each colour up for every ring on the board and down for every ring the level began
    // with. Three rings of a colour that began with four leave -1, and anything but 0 is a fault.
    std::map<int, int> surplus;
    for (const Gameplay::IColumnModel* column : level.Columns()) {
        Require(std::ssize(column->Items()) <= column->AvailableItemsCount(), "a column holds more rings than fit");
        for (const auto& ring : column->Items()) {
            ++surplus[ring->ColorId()];
        }
    }
    const Gameplay::LevelState state = level.State();
    for (const Gameplay::Column& column : state.initialData.columns) {
        for (const Gameplay::Item& ring : column.items) {
            --surplus[ring.colorId];
        }
    }
    Require(std::ranges::all_of(surplus, [](const auto& color) { return color.second == 0; }),
            "the rings are not those that the level began with");
}

bool ShowsNumber(const Engine::SceneObject& object, int number) {
    const auto* label = object.Find<Engine::Text>();
    // The blank put in front makes the number match only as a whole last word: "Level 12" and a
    // bare "12" both show 12, but neither shows 2.
    if (label != nullptr && (' ' + label->GetText()).ends_with(fmt::format(" {}", number))) {
        return true;
    }
    return std::ranges::any_of(object.Children(), [number](const auto* child) { return ShowsNumber(*child, number); });
}

void CheckHud(const Driver& driver) {
    const App::UIInstaller& ui = driver.Ui();
    const Gameplay::ILevelsController& levels = driver.Game().levelsController;
    const bool isSpecial = levels.GameType() == Gameplay::GameType::Special;
    const auto buttons = driver.Buttons();
    const auto offers = [&buttons](std::string_view name) { return std::ranges::count(buttons, name) > 0; };

    Require(offers("restart") && offers("undo"), "the HUD takes no taps");
    // A special level must offer "back" and no "menu", any other level "menu" and no "back".
    Require(offers("back") == isSpecial && offers("menu") != isSpecial, "the HUD is that of the other progression");
    // A ring lifted from the last column covers the add button, which then cannot be tapped even
    // if extra items are left. With no ring lifted the comparison is false.
    const bool ringIsInTheWay = driver.LiftedColumn() == driver.Level().Columns().back()->Index();
    Require(offers("add") == (driver.Level().ExtraItemsAvailable() > 0 && !ringIsInTheWay),
            "the add button does not follow the level");
    Require(isSpecial || ShowsNumber(ui.hud.levelText.Object(), levels.LevelIndex().position),
            "the caption is that of another level");
    Require(ShowsNumber(ui.hud.undoButton.Object(), ui.undoService.UndoLeft()), "the undo button shows another stock");
}

/// Reads the file as the next launch would, if the game were killed now.
void CheckStore(const Driver& driver) {
    const auto copy = Engine::KeyValueStore::CopyOf(driver.options.dataDirectory / "prefs.db");
    Engine::KeyValueStore& file = *copy;
    Core::DevicePrefsPersistence stored(file);
    namespace Keys = Core::PreferenceKeys;
    const App::GameInstaller& game = driver.Game();
    const Economy::IShopService& shop = driver.Ui().shopService;

    const bool isSpecial = game.levelsController.GameType() == Gameplay::GameType::Special;
    // Each progression keeps its level index under its own key, so the key follows the type of
    // game in play.
    Require(file.GetInt(isSpecial ? Keys::GAME_SPECIAL_TOTAL_LEVEL_INDEX_KEY : Keys::GAME_TOTAL_LEVEL_INDEX_KEY) ==
                game.levelsController.TotalLevelIndex(),
            "another level is stored than is played");
    Require(!isSpecial || game.specialModeService.IsLevelInProgress(), "the special level in play is stored as over");
    Require(stored.LoadDouble(Core::Constants::GOLD_CURRENCY_CODE, 0.0) == shop.GoldBalance() &&
                shop.GoldBalance() >= 0.0,
            "other coins are stored than are held");
    // The extra items fall back to their initial count when nothing has been stored yet; the undo
    // count is read without such a default.
    Require(file.GetInt(Keys::GAME_UNDO_LEFT_COUNT_KEY) == driver.Ui().undoService.UndoLeft() &&
                file.GetInt(Keys::GAME_EXTRA_ITEMS_COUNT_KEY, Core::Constants::INITIAL_EXTRA_ITEMS_COUNT) ==
                    driver.Ui().extraColumnService.ExtraItemsLeft(),
            "other boosters are stored than are held");

    const std::string inventory = file.GetString(Keys::INVENTORY_JSON_KEY);
    const Engine::Json owned = Engine::ParseJson(inventory).at("AvailableItems");
    for (const Core::StorageItem& skin : driver.Project().storage.GetAllItems()) {
        // An unlocked skin must be listed exactly once and a locked one not at all, so a duplicate
        // entry fails too.
        Require(std::count(owned.begin(), owned.end(), skin.id) == (shop.IsItemUnlocked(skin) ? 1 : 0),
                fmt::format("{} is not stored as it is owned", skin.id));
        Require(!shop.IsItemSelected(skin) || shop.IsItemUnlocked(skin), fmt::format("{} is worn unowned", skin.id));
    }
}

/// Lifts a ring and puts it back, which leaves the level as it stands.
void CheckPlayable(Driver& driver) {
    // A ring that is already lifted goes back first, or the next tap would try to move it instead
    // of lifting one.
    if (const auto lifted = driver.LiftedColumn()) {
        driver.TapColumn(*lifted);
    }
    const auto columns = driver.Level().Columns();
    const int column = (*std::ranges::find_if_not(columns, &Gameplay::IColumnModel::IsSolvedOrEmpty))->Index();
    // The first tap must lift the ring and the second, on the same column, must put it back, so no
    // move is made.
    driver.TapColumn(column);
    Require(driver.LiftedColumn() == column, "a tap lifts no ring");
    driver.TapColumn(column);
    Require(!driver.LiftedColumn(), "a tap does not put the ring back");
    driver.Settle();
}

} // namespace

Engine::Json Driver::RunMonkey(int eventCount) {
    // Each call draws the next seed from one generator, so calls differ from each other, yet the
    // same starting seed gives the same series. That generator is seeded when the driver is built,
    // so changing the options later does not affect it.
    Monkey monkey(*this, monkeySeeds.Next());
    monkey.Run(eventCount);
    // Popups or ads left open would cover the HUD and the columns, and the checks below would fail
    // on them.
    Dismiss();
    CheckLevel(*this);
    CheckBoard();
    CheckHud(*this);
    CheckStore(*this);
    CheckPlayable(*this);
    return monkey.Tally();
}

} // namespace Tolva::Tools
