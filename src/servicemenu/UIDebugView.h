/*
 * Declares a view that gets what it needs in two steps. Instantiate builds the buttons and passes
 * them to the constructor, and Construct then supplies the services that the clicks need. Click
 * handlers last from OnEnable to OnDisable.
 */
#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Tolva::Engine {
class Button;
class SignalBus;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class ISpecialModeService;
}

namespace Tolva::Screens {
class UIPopupManager;
}

namespace Tolva::ServiceMenu {

/// A strip of shortcuts through the level flow, which the ui scene has only in the editor.
class UIDebugView final : public Engine::Component {
public:
    // Being references, all six have to be given, and the buttons must live as long as the view.
    struct Parts {
        Engine::Button& completeLevelButton;
        Engine::Button& complete100LevelsButton;
        Engine::Button& skipTutorialButton;
        Engine::Button& back20LevelsButton;
        Engine::Button& rateUsButton;
        Engine::Button& enterSpecialLevelButton;
    };

    // The view comes back without its services, so the caller has to follow with Construct.
    static UIDebugView& Instantiate(Engine::SceneObject& parent);
    explicit UIDebugView(const Parts& parts) : parts(parts) {}

    void Construct(Screens::UIPopupManager& popups, Gameplay::ISpecialModeService& specialMode,
                   Engine::SignalBus& signals);

private:
    void OnEnable() override;
    void OnDisable() override { handlers.Clear(); }

    void OnCompleteLevel();
    void OnPass100Levels();
    void OnSkipTutorial();
    void OnBack20Levels();
    void OnRateUsPopUp();
    void OnGoToSpecial();

    Parts parts;
    // These are pointers, not references, because they stay null between the constructor and
    // Construct.
    Screens::UIPopupManager* popupManager = nullptr;
    Gameplay::ISpecialModeService* specialModeService = nullptr;
    Engine::SignalBus* signalBus = nullptr;
    Engine::Subscriptions handlers;
};

} // namespace Tolva::ServiceMenu
