/*
 * Wires the gameplay scene to the project's services. The two Create functions run during the
 * header's member initialisers and the constructor body follows them. Start then lends the level
 * controllers to services of the project, and the destructor takes them back.
 */
#include "app/installers/GameInstaller.h"

#include "contracts/gameplay/IExtraColumnService.h"
#include "gameplay/board/field/GameController.h"

namespace Tolva::App {

GameInstaller::GameInstaller(ProjectInstaller& project, Engine::SceneObject& root) : project(project), root(root) {
    gameplay.Add<Gameplay::GameController>();
    project.signals.Declare<Gameplay::ExtraColumnTapSignal>();
    // The handler reads ground through this, which is possible because the member initialisers
    // have already bound it.
    subscriptions +=
        boardFraming.Fitted().Subscribe([this](const Gameplay::SceneryRoom& room) { ground.SetSceneryRoom(room); });
}

// The project has to outlive this scene and was given raw pointers to the level controllers. They
// are cleared in the body, which runs before levelFlow and the other members are destroyed.
GameInstaller::~GameInstaller() {
    project.adsController.SetLevelsController(nullptr);
    project.adsController.SetGameTypeController(nullptr);
    project.levelStatsTracker.SetGameTypeController(nullptr);
}

// The child starts inactive and is switched on only after Construct has supplied the presenter and
// the factories. CreatePushScheduler keeps the same order.
Gameplay::GameView& GameInstaller::CreateGameView() {
    auto& view = gameplay.CreateInactiveChild("GameView").Add<Gameplay::GameView>();
    view.Construct(std::make_unique<Gameplay::GamePresenter>(view, levelsController, layouts, boardServices),
                   {columnViewFactory, gameSettings, ground, boardFraming, itemSettings, stickSettings});
    view.Object().SetActive(true);
    return view;
}

Device::BasicPushScheduler& GameInstaller::CreatePushScheduler() {
    auto& scheduler = root.CreateInactiveChild("PushScheduler").Add<Device::BasicPushScheduler>();
    scheduler.Construct(project.preferences, levelsController, project.remoteConfig, project.adsController,
                        project.eventTracker, project.pushService, host.localization);
    scheduler.Object().SetActive(true);
    return scheduler;
}

void GameInstaller::Start() {
    project.adsController.SetLevelsController(&levelsController);
    project.adsController.SetGameTypeController(&gameTypeController);
    project.levelStatsTracker.SetGameTypeController(&gameTypeController);
}

} // namespace Tolva::App
