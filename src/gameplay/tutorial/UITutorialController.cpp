/*
 * Opens at most one overlay at a time: each level load closes the current one, picks the next by
 * the total level index and forwards that level's column events to it. The flow subscriptions last
 * while the component is enabled, the level subscriptions only while an overlay is open. Construct
 * has to come before OnEnable, which uses the levels controller.
 */
#include "gameplay/tutorial/UITutorialController.h"

#include "contracts/gameplay/ILevelModel.h"
#include "contracts/gameplay/ILevelsController.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <utility>

namespace Tolva::Gameplay {

void UITutorialController::Construct(ILevelsController& levels, Analytics::IAnalyticsTracker& analyticsTracker) {
    levelsController = &levels;
    for (TutorialLevel* tutorial : tutorials) {
        tutorial->SetAnalyticsTracker(analyticsTracker);
    }
}

void UITutorialController::OnEnable() {
    flowSubscriptions += levelsController->LevelLoaded().Subscribe([this] { OnLevelLoaded(); });
    flowSubscriptions += levelsController->LevelCompleted().Subscribe([this] { CloseOverlay(); });
}

void UITutorialController::OnDisable() {
    flowSubscriptions.Clear();
}

void UITutorialController::OnLevelLoaded() {
    CloseOverlay();
    // A negative index turns into a huge size_t, so the bound check below rejects it too.
    const auto index = static_cast<size_t>(levelsController->TotalLevelIndex());
    if (index >= tutorials.size() || !levelsController->IsTutorial()) {
        return;
    }
    currentTutorial = tutorials[index];
    currentTutorial->Object().SetActive(true);

    const ILevelModel& level = *levelsController->CurrentLevel();
    // bind_front copies the pointer, so a handler stays tied to this overlay whatever
    // currentTutorial holds later; the call still reaches the override.
    const auto forward = [this](auto handler) { return std::bind_front(handler, currentTutorial); };
    levelSubscriptions += level.ColumnSelected().Subscribe(forward(&TutorialLevel::OnSelectColumn));
    levelSubscriptions += level.ColumnDeselected().Subscribe(forward(&TutorialLevel::OnDeselectColumn));
    levelSubscriptions += level.ItemsMoved().Subscribe(forward(&TutorialLevel::OnItemsMoved));
}

void UITutorialController::CloseOverlay() {
    levelSubscriptions.Clear();
    // The pointer is cleared as it is read, so the load that follows a completion finds null and
    // does nothing here.
    if (const TutorialLevel* overlay = std::exchange(currentTutorial, nullptr)) {
        overlay->Object().SetActive(false);
    }
}

} // namespace Tolva::Gameplay
