#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <span>

namespace Tolva::Core {
class CameraController;
}

namespace Tolva::Gameplay {

class GameFieldLayoutFactory;
class ILevelsController;

/// What an overlay needs to find the columns on the screen.
struct BoardLocator {
    ILevelsController& levelsController;
    const Core::CameraController& cameraController;
    const GameFieldLayoutFactory& gameFieldLayoutFactory;
};

/// Keeps its interface object over a column, and in proportion to it, whatever the camera and the window do.
class ColumnPin final : public Engine::Component {
public:
    /// One unit of the board, about a ring's width, in the units that the pinned object is drawn in.
    static constexpr float BOARD_UNIT = 200;

    /// Pins the first to the current level's first column, and so on, at an offset from where the column stands.
    static void PinToColumns(std::span<ColumnPin* const> pins, const BoardLocator& board, glm::vec3 columnOffset);

private:
    void LateUpdate() override;

    const Core::CameraController* cameraController = nullptr;
    glm::vec3 worldPoint{0};
};

} // namespace Tolva::Gameplay
