/*
 * Places interface objects over the board's columns. PinToColumns gives each pin a world point and
 * a camera, and LateUpdate then projects that point to the screen and rescales the object to
 * match.
 */
#include "gameplay/tutorial/ColumnPin.h"

#include "contracts/gameplay/ILevelModel.h"
#include "contracts/gameplay/ILevelsController.h"
#include "core/camera/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/board/layout/GameFieldLayoutFactory.h"

#include <algorithm>

namespace Tolva::Gameplay {

void ColumnPin::PinToColumns(std::span<ColumnPin* const> pins, const BoardLocator& board, glm::vec3 columnOffset) {
    const ILevelModel& level = *board.levelsController.CurrentLevel();
    const auto layout = board.gameFieldLayoutFactory.Create(level);
    // Pins beyond the last column are left as they were.
    for (size_t index = 0; index < std::min(pins.size(), level.Columns().size()); ++index) {
        ColumnPin& pin = *pins[index];
        pin.cameraController = &board.cameraController;
        pin.worldPoint = layout->PositionForColumn(static_cast<int>(index)) + columnOffset;
        // Placed at once, without waiting for the next update.
        pin.LateUpdate();
    }
}

void ColumnPin::LateUpdate() {
    if (cameraController == nullptr) {
        return;
    }
    const Engine::Camera& camera = cameraController->MainCamera();
    const glm::vec3 screenPoint = camera.WorldToScreenPoint(worldPoint);
    const float pixelsPerUnit = static_cast<float>(camera.PixelSize().y) / camera.ViewHeightAt(screenPoint.z);
    // At 100 pixels per unit and a canvas scale of 2, this is 100 / 200 / 2 = 0.25, so something
    // drawn 200 wide covers 200 * 0.25 * 2 = 100 pixels.
    const float scale = pixelsPerUnit / BOARD_UNIT / Object().FindInParents<Engine::Canvas>()->ScaleFactor();
    GetTransform().SetPosition({screenPoint.x, screenPoint.y, 0});
    GetTransform().SetLocalScale({scale, scale, 1});
}

} // namespace Tolva::Gameplay
