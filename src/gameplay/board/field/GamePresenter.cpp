/*
 * Steers the field's view by the level flow's events. A loaded level replaces the columns on the
 * field, and a completed one starts the view's delayed effect, whose beginning the view reports
 * back so that sound and feedback come with it.
 */
#include "gameplay/board/field/GamePresenter.h"

#include "contracts/device/IFeedbackService.h"
#include "contracts/device/IOnDemandRendering.h"
#include "contracts/device/ISoundService.h"
#include "contracts/gameplay/ILevelModel.h"
#include "contracts/gameplay/ILevelsController.h"
#include "gameplay/board/field/IGameView.h"
#include "gameplay/board/layout/GameFieldLayoutFactory.h"

namespace Tolva::Gameplay {

void GamePresenter::Start() {
    levelsController.LoadLevel();
}

void GamePresenter::Enable() {
    // Subscriptions add up until Disable clears them, so a second Enable without a Disable would
    // handle each event twice.
    subscriptions += levelsController.LevelLoaded().Subscribe([this] { OnLevelLoaded(); });
    subscriptions += levelsController.LevelCompleted().Subscribe([this] { OnLevelCompleted(); });
}

void GamePresenter::LevelEffectPlayStarted() {
    services.sound.Play(Device::Sound::LevelComplete);
    services.feedback.Feedback(Device::Feedback::LevelComplete);
}

void GamePresenter::OnLevelLoaded() {
    view.Clear();
    const ILevelModel& level = *levelsController.CurrentLevel();
    // The layout has to be set before CreateColumns, which asks it for each column's position.
    view.SetLayout(gameFieldLayoutFactory.Create(level));
    view.CreateColumns(level.LevelDisplayType(), level.Columns());
    services.onDemandRendering.Reset();
}

void GamePresenter::OnLevelCompleted() {
    view.PlayLevelEffect();
}

} // namespace Tolva::Gameplay
