#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

#include <utility>
#include <vector>

namespace Tolva::Engine {
class CanvasGroup;
}

namespace Tolva::Gameplay {
class IGameTypeController;
class ILevelsController;
} // namespace Tolva::Gameplay

namespace Tolva::Screens {

class UIView;

/// Swaps the HUD's menu button for the back button while a special level is played.
class UISpecialGameView final : public Engine::Component {
public:
    struct Parts {
        UIView& menuButton;
        UIView& specialModeBackButton;
        /// Enabled during a special level.
        std::vector<Engine::CanvasGroup*> hideObjects;
    };

    explicit UISpecialGameView(Parts parts) : parts(std::move(parts)) {}
    void Construct(const Gameplay::ILevelsController& levels, const Gameplay::IGameTypeController& gameTypes);

    void UpdateView();

private:
    void OnEnable() override;
    void OnDisable() override { levelLoaded.Disconnect(); }

    Parts parts;
    const Gameplay::ILevelsController* levelsController = nullptr;
    const Gameplay::IGameTypeController* gameTypeController = nullptr;
    Engine::Subscription levelLoaded;
};

} // namespace Tolva::Screens
