/*
 * Builds the game's canvas with its layers, and gives a canvas the components that fit it to the
 * screen.
 */
#include "screens/layout/UIRoots.h"

#include "engine/ui/kit/Kit.h"
#include "screens/layout/CanvasHelpers.h"
#include "screens/layout/SafeArea.h"
#include "screens/popups/UIPopupStack.h"

namespace Tolva::Screens {

UIRoots AddRoots(Engine::SceneObject& parent, const Sdk::IAdScreenMetrics& metrics) {
    Engine::SceneObject& canvas = Engine::Kit::AddCanvas(parent, "canvas").Object();
    FitToScreen(canvas, metrics);
    canvas.Add<CanvasScreenSpaceCameraHelper>(canvas.Get<Engine::Canvas>());
    // Later siblings draw over earlier ones, so the order of these three calls is the order of the
    // layers.
    Engine::SceneObject& game = Engine::Kit::AddNode(canvas, "game").Object();
    Engine::SceneObject& overlay = Engine::Kit::AddNode(canvas, "overlays").Object();
    Engine::SceneObject& popups = Engine::Kit::AddNode(canvas, "popups").Object();
    // The stack looks through the direct children of its own object, so it has to sit on the node
    // that popups are added to.
    popups.Add<UIPopupStack>();
    return {.game = game, .overlay = overlay, .popups = popups};
}

void FitToScreen(Engine::SceneObject& canvas, const Sdk::IAdScreenMetrics& metrics) {
    // A squarer window is no larger than a phone's, so any more would make the buttons too small to tap.
    constexpr float TABLET_RESOLUTION_MULTIPLIER = 1.125f;
    constexpr bool IS_MOBILE_PLATFORM = false;

    canvas.Add<CanvasResolutionUpdater>(metrics, TABLET_RESOLUTION_MULTIPLIER);
    canvas.Add<SafeAreaSource>(IS_MOBILE_PLATFORM);
}

} // namespace Tolva::Screens
