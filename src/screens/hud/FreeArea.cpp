/*
 * Raises an event when the component's rectangle on screen differs from the last one raised;
 * pending layout is flushed before each reading so that it is current.
 */
#include "screens/hud/FreeArea.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutSystem.h"

#include <utility>

namespace Tolva::Screens {

Engine::Rect FreeArea::ScreenRect() const {
    GetWorld().System<Engine::LayoutSystem>().Flush();
    return Engine::RectTransform::Of(*this).ScreenRect();
}

void FreeArea::Update() {
    if (const Engine::Rect area = ScreenRect(); std::exchange(reported, area) != area) {
        changed.Raise(area);
    }
}

} // namespace Tolva::Screens
