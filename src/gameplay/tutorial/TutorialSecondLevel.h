#pragma once

#include "engine/runtime/Event.h"
#include "gameplay/tutorial/ColumnPin.h"
#include "gameplay/tutorial/TutorialLevel.h"

#include <optional>
#include <vector>

namespace Tolva::Gameplay {

class IUndoService;
class UITutorialIconHint;

/// While a column is selected, shows over each of the others whether it would take the rings.
class TutorialSecondLevel final : public TutorialLevel {
public:
    struct Parts {
        Engine::SceneObject& message;
        glm::vec3 columnOffset; ///< From a column's foot to its hint.
        /// One for each column, in order, each with a ColumnPin on its object.
        std::vector<UITutorialIconHint*> hints;
    };

    explicit TutorialSecondLevel(Parts parts) : parts(std::move(parts)) {}
    void Construct(const BoardLocator& locator, const IUndoService& undo);

    void OnSelectColumn(const IColumnModel& selected) override;
    void OnDeselectColumn(const IColumnModel& /*column*/) override { HideHints(true); }
    void OnItemsMoved(const IColumnModel& /*from*/, const IColumnModel& /*to*/, int /*count*/) override {
        HideHints(true);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlaceHints() const;
    void HideHints(bool animate) const;

    Parts parts;
    std::optional<BoardLocator> board;
    const IUndoService* undoService = nullptr;
    Engine::Subscriptions subscriptions;
    Engine::Subscription putBack;
};

} // namespace Tolva::Gameplay
