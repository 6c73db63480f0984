#pragma once

#include "engine/runtime/Event.h"
#include "gameplay/tutorial/ColumnPin.h"
#include "gameplay/tutorial/TutorialLevel.h"

#include <vector>

namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::Gameplay {

class IUndoService;

/// Shows the overlay of the tutorial level in play, from its load to its completion, and passes it the level's taps.
class UITutorialController final : public Engine::Component {
public:
    struct Services {
        BoardLocator board;
        const IUndoService& undoService;
        Analytics::IAnalyticsTracker& analyticsTracker;
    };

    /// Builds the controller and its overlays, active, under a part of a screen canvas.
    static UITutorialController& Instantiate(Engine::SceneObject& parent, const Engine::AssetFiles& assets,
                                             const Services& services);

    /// The overlay of each tutorial level, in order, each on an inactive object. Later levels have none.
    explicit UITutorialController(std::vector<TutorialLevel*> tutorials) : tutorials(std::move(tutorials)) {}
    void Construct(ILevelsController& levels, Analytics::IAnalyticsTracker& analyticsTracker);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelLoaded();
    void CloseOverlay();

    std::vector<TutorialLevel*> tutorials;
    TutorialLevel* currentTutorial = nullptr;
    ILevelsController* levelsController = nullptr;
    Engine::Subscriptions flowSubscriptions;
    Engine::Subscriptions levelSubscriptions;
};

} // namespace Tolva::Gameplay
