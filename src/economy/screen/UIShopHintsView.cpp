/*
 * Shows a toast line for a set time: Show fills in the text and starts a task that reveals the
 * view on the next frame and hides it after the delay.
 */
#include "economy/screen/UIShopHintsView.h"

#include "engine/runtime/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/text/Text.h"
#include "screens/UIView.h"

#include <utility>

namespace Tolva::Economy {

void UIShopHintsView::Show(std::string message, float seconds) {
    // Otherwise the previous toast's delay would run on and hide this one early.
    Tasks().Cancel();
    parts.container.SetActive(true);
    parts.text.SetText(std::move(message));
    Engine::RebuildLayout(parts.container);
    Tasks().Start(ShowFor(seconds));
}

void UIShopHintsView::ForceHide() {
    Tasks().Cancel();
    parts.view.Hide();
}

Engine::Task<> UIShopHintsView::ShowFor(float seconds) {
    co_await Engine::NextFrame();
    parts.view.Show();
    co_await Engine::Delay(seconds);
    parts.view.Hide();
}

} // namespace Tolva::Economy
