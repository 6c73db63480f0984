/*
 * Reports the game as JSON and decides when it is at rest. Both first ask whether start-up is
 * over, because the level, the shop and the board can be reached only after that. Building the
 * report runs no frame, so it shows the game as the last one left it.
 */
#include "app/installers/UIInstaller.h"
#include "driver/Driver.h"
#include "engine/runtime/Json.h"
#include "gameplay/board/ground/BackgroundView.h"
#include "gameplay/rules/ColumnModels.h"

#include <algorithm>

namespace Tolva::Tools {
namespace {

Engine::Json Describe(const Gameplay::IColumnModel& column) {
    std::vector<int> rings;
    // Colours are listed from the lowest slot up, so the last one is the top ring.
    for (const auto& item : column.Items()) {
        rings.push_back(item->ColorId());
    }
    const auto* question = dynamic_cast<const Gameplay::QuestionColumnModel*>(&column);
    return {{"rings", rings},
            {"capacity", column.AvailableItemsCount()},
            {"hidden", question != nullptr ? question->HiddenItemsCount() : 0}};
}

} // namespace

bool Driver::IsSettled() {
    if (!HasStarted()) {
        // The start-up may wait on a dialog. The testers' handle is none.
        return std::ranges::any_of(Buttons(), [](const std::string& name) { return name != "options"; });
    }
    // Both halves must hold: the board may be at rest while a popup still fades, and the other way
    // round.
    return Game().gameView.IsSettled() && AreScreensSettled();
}

Engine::Json Driver::State() {
    Engine::Json state;
    // Before start-up is over the report holds just popups, buttons and opened addresses, so a
    // reader must allow for the other keys being absent.
    if (HasStarted()) {
        const Gameplay::LevelIndex index = Game().levelsController.LevelIndex();
        state["level"] = index.id;
        state["position"] = index.position;
        state["completed"] = Level().IsCompleted();
        for (const Gameplay::IColumnModel* column : Level().Columns()) {
            state["columns"].push_back(Describe(*column));
        }
        // The cast drops any fraction: a balance of 12.7 is reported as 12.
        state["coins"] = static_cast<std::int64_t>(Ui().shopService.GoldBalance());
        // None for a skin that leaves the ground empty.
        const auto* background = Game().ground.Object().FindInChildren<Gameplay::BackgroundView>();
        // Without a background the default values are reported, so the key is there either way.
        const Gameplay::BackgroundView::Shown shown =
            background != nullptr ? background->Showing(Host().screen.Size()) : Gameplay::BackgroundView::Shown{};
        state["background"] = {{"copies", shown.copies}, {"share", shown.share}};
    }
    state["popups"] = Popups();
    state["buttons"] = Buttons();
    state["opened"] = machine.system.openedUrls;
    return state;
}

} // namespace Tolva::Tools
