#pragma once

namespace Tolva::Engine {
class SceneObject;
}

namespace Tolva::Sdk {
class IAdScreenMetrics;
}

namespace Tolva::Screens {

/// The three layers of the game's canvas, from the back. Each fills the screen. Of the popups, only the top one is
/// seen.
struct UIRoots {
    Engine::SceneObject& game;
    Engine::SceneObject& overlay;
    Engine::SceneObject& popups;
};

/// Makes the canvas, which follows the safe area and draws smaller on a tablet.
UIRoots AddRoots(Engine::SceneObject& parent, const Sdk::IAdScreenMetrics& metrics);

/// Has another canvas follow the safe area and draw smaller on a tablet, as the game's does.
void FitToScreen(Engine::SceneObject& canvas, const Sdk::IAdScreenMetrics& metrics);

} // namespace Tolva::Screens
