#pragma once

#include "gameplay/tutorial/ColumnPin.h"
#include "gameplay/tutorial/TutorialLevel.h"

#include <optional>

namespace Tolva::Gameplay {

/// A finger points at the column to tap next: first the left one, then whichever of the two is not selected.
class TutorialFirstLevel final : public TutorialLevel {
public:
    struct Parts {
        ColumnPin& fingerLeft;
        ColumnPin& fingerRight;
        Engine::SceneObject& message;
        glm::vec3 columnOffset; ///< From a column's foot to the fingertip.
    };

    explicit TutorialFirstLevel(const Parts& parts) : parts(parts) {}
    void Construct(const BoardLocator& locator) { board.emplace(locator); }

    void OnSelectColumn(const IColumnModel& column) override;
    void OnDeselectColumn(const IColumnModel& column) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(bool fingerLeft, bool fingerRight, bool message) const;

    Parts parts;
    std::optional<BoardLocator> board;
};

} // namespace Tolva::Gameplay
