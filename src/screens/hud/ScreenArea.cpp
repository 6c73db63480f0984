/*
 * Raises an event when the component's rectangle on screen differs from the last one raised;
 * pending layout is flushed first, so callers of ScreenRect get current values too.
 */
#include "screens/hud/ScreenArea.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutSystem.h"

#include <utility>

namespace Tolva::Screens {

Engine::Rect ScreenArea::ScreenRect() const {
    GetWorld().System<Engine::LayoutSystem>().Flush();
    return Engine::RectTransform::Of(*this).ScreenRect();
}

void ScreenArea::Update() {
    if (const Engine::Rect area = ScreenRect(); std::exchange(reported, area) != area) {
        changed.Raise(area);
    }
}

} // namespace Tolva::Screens
