/*
 * Finds, plays and checks the columns of the level on the board. Taps are aimed by projecting a
 * column's lowest slot through the main camera, and Solve turns the solver's moves into pairs of
 * such taps. CheckBoard pairs each column's view with the model of the same index and compares
 * them ring by ring. All of it needs start-up to be over, and the calls that go through Level also
 * need a loaded level.
 */
#include "app/installers/GameInstaller.h"
#include "driver/Driver.h"
#include "engine/render/Camera.h"
#include "gameplay/rules/ColumnModels.h"
#include "levels/Solver.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Tools {
namespace {

// A coordinate that is not a number makes the comparison false, so it counts as not near.
bool IsNear(glm::vec3 a, glm::vec3 b) {
    return glm::distance(a, b) < 1e-3f;
}

/// What is wrong with a ring that should rest in its slot; empty when nothing is.
std::string_view FaultOfRestingRing(const Gameplay::ItemViewBase& ring, glm::vec3 slot) {
    // Its model comes after everything that tweens and clips move.
    const Engine::Transform& model = ring.Object().FindChild("Model")->GetTransform();
    if (!IsNear(model.Position(), slot)) {
        return "is not in its slot";
    }
    if (!IsNear(model.Scale(), glm::vec3(1))) {
        return "is not at full size";
    }
    // Takes the model's own rotation out, which leaves the turn that its parents add. Comparing a
    // turned vector, not the quaternions, lets q and -q pass as the same rotation.
    const glm::quat turn = model.Rotation() * glm::inverse(model.LocalRotation());
    return IsNear(turn * glm::vec3(1), glm::vec3(1)) ? "" : "is turned";
}

void CheckColumn(const Gameplay::ColumnViewBase& view, const Gameplay::IColumnModel& model, int hiddenCount) {
    const auto require = [&model](bool holds, std::string_view otherwise) {
        if (!holds) {
            throw std::runtime_error(fmt::format("column {}: {}", model.Index(), otherwise));
        }
    };
    const auto rings = view.ItemViews();
    require(view.IsTouchable(), "it takes no taps");
    // Compares the number of rings as well as their colours, so the loop below can count slots on
    // the views alone.
    require(std::ranges::equal(rings, model.Items(), {}, &Gameplay::ItemViewBase::ColorId,
                               &Gameplay::ItemModelBase::ColorId),
            "its rings are not those of its model");

    for (int slot = 0; const Gameplay::ItemViewBase* ring : rings) {
        const auto* question = dynamic_cast<const Gameplay::QuestionItemView*>(ring);
        // The hidden rings are the lowest ones: with a count of 2 among four rings, slots 0 and 1
        // must be hidden and slots 2 and 3 must not.
        require((question != nullptr && question->IsHidden()) == (slot < hiddenCount), "the wrong rings are hidden");
        // Only the top ring can be lifted. It is held against the column's top position, not
        // against its slot.
        if (view.IsSelected() && ring == rings.back()) {
            require(IsNear(ring->GetTransform().Position(), view.TopPosition()), "its selected ring is not lifted");
        } else {
            const std::string_view fault = FaultOfRestingRing(*ring, view.ItemPositionForIndex(slot));
            require(fault.empty(), fmt::format("ring {} {}", slot, fault));
        }
        ++slot;
    }
}

} // namespace

Gameplay::ILevelModel& Driver::Level() const {
    Gameplay::ILevelModel* level = Game().levelsController.CurrentLevel();
    if (level == nullptr) {
        throw std::runtime_error("no level has been loaded");
    }
    return *level;
}

glm::vec2 Driver::PointOfColumn(int index) const {
    const auto columns = Game().gameView.Columns();
    if (index < 0 || index >= std::ssize(columns)) {
        throw std::runtime_error(fmt::format("there is no column {}; the level has {}", index, columns.size()));
    }
    // The lowest slot, which no button or hint ever covers.
    const glm::vec3 slot = columns[static_cast<std::size_t>(index)]->ItemPositionForIndex(0);
    return Game().cameraController.MainCamera().WorldToScreenPoint(slot);
}

std::optional<int> Driver::LiftedColumn() const {
    const auto columns = Game().gameView.Columns();
    // Gives the first selected column's place in the view list, which is the index that TapColumn
    // takes.
    const auto lifted = std::ranges::find_if(columns, &Gameplay::ColumnViewBase::IsSelected);
    return lifted != columns.end() ? std::optional(static_cast<int>(lifted - columns.begin())) : std::nullopt;
}

void Driver::Solve() {
    Gameplay::ILevelModel& level = Level();
    if (level.IsCompleted()) {
        return;
    }
    WaitUntil([this] { return std::ranges::all_of(Game().gameView.Columns(), &Gameplay::ColumnViewBase::IsTouchable); },
              "the columns to open");
    // Puts a lifted ring back first. Otherwise the first tap of the plan would choose where that
    // ring goes instead of lifting another.
    if (const auto lifted = LiftedColumn()) {
        TapColumn(*lifted);
    }

    // Plans from the model as it stands now, so a level that is half played can be finished. No
    // result means that no moves win it.
    const auto moves = LevelMaker::Solve(LevelMaker::Board(level));
    if (!moves) {
        throw std::runtime_error("the level cannot be won from here");
    }
    for (const LevelMaker::Move& move : *moves) {
        TapColumn(move.from);
        TapColumn(move.to);
    }
    if (!Level().IsCompleted()) {
        throw std::runtime_error("the taps did not win the level: something covers the board");
    }
}

void Driver::CheckBoard() const {
    const auto views = Game().gameView.Columns();
    const auto models = Level().Columns();
    // A ring still in transfer between columns would be in no slot, so none may be under way.
    if (views.size() != models.size() || Game().itemTransferService.Count() != 0) {
        throw std::runtime_error("the field does not show the level's columns");
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        const auto* question = dynamic_cast<const Gameplay::QuestionColumnModel*>(models[i]);
        // Rings count as hidden only in a question column, and only while the project's hidden
        // content is switched to hidden. Otherwise the expected count is 0.
        const bool hides = question != nullptr && Project().hiddenContent.IsHidden();
        CheckColumn(*views[i], *models[i], hides ? question->HiddenItemsCount() : 0);
    }
}

} // namespace Tolva::Tools
