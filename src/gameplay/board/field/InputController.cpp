/*
 * Goes through the pointer events at each update and sends a Touch along the camera's ray for
 * every press that is not over the interface.
 */
#include "gameplay/board/field/InputController.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/ui/input/EventSystem.h"
#include "gameplay/board/ITouchable.h"

namespace Tolva::Gameplay {

void InputController::Start() {
    // The camera is looked up only here. Without one the handle stays empty, and Update skips
    // every event.
    if (Engine::Camera* camera = Engine::Camera::Main(GetWorld())) {
        mainCamera = *camera;
    }
}

void InputController::Update() {
    Engine::World& world = GetWorld();
    for (const Engine::PointerEvent& event : world.GetInput().PointerEvents()) {
        if (event.kind != Engine::PointerEvent::Kind::Down || !mainCamera ||
            world.System<Engine::EventSystem>().IsPointerOverUi(event.position)) {
            continue;
        }
        if (const auto hit = Engine::Raycast(world, mainCamera->ScreenPointToRay(event.position))) {
            // One hit is tried for each press: if no ITouchable is found from it, nothing further
            // behind is asked.
            if (auto* touchable = hit->collider->Object().Find<ITouchable>()) {
                touchable->Touch();
            }
        }
    }
}

} // namespace Tolva::Gameplay
