#pragma once

namespace Tolva::Core {
class LookAt;
}

namespace Tolva::Engine {
class SceneObject;
}

namespace Tolva::Sdk {
class IAdScreenMetrics;
}

namespace Tolva::Screens {

class ScreenArea;
class UIExtraColumnButton;
class UIGameView;
class UILevelText;
class UISpecialGameView;
class UISpecialModeBackButton;
class UIUndoButton;

/// The HUD's components. All but the two areas need their `Construct` before the root is activated.
struct Hud {
    static Hud Instantiate(Engine::SceneObject& parent, const Sdk::IAdScreenMetrics& metrics);

    Engine::SceneObject& root;
    UIGameView& gameView;
    UISpecialGameView& specialGameView;
    UISpecialModeBackButton& backButton;
    UILevelText& levelText;
    UIUndoButton& undoButton;
    UIExtraColumnButton& extraColumnButton;
    Core::LookAt& extraColumnLookAt;
    ScreenArea& freeArea;
    /// Where the level caption stands, whether or not it is shown.
    ScreenArea& captionArea;
};

} // namespace Tolva::Screens
