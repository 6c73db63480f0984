#pragma once

#include "app/installers/ProjectInstaller.h"
#include "device/rendering/OnDemandRenderingService.h"
#include "gameplay/board/GameSettings.h"
#include "gameplay/board/layout/GameFieldLayoutFactory.h"
#include "gameplay/boosters/ExtraColumnTarget.h"
#include "gameplay/levels/LevelFlow.h"

namespace Tolva::App {

/// The "gameplay" scene: the levels, the board and the services that live as long as they do.
/// The scene's objects are destroyed before any member is.
class GameInstaller final : public Engine::ISceneInstaller {
public:
    GameInstaller(ProjectInstaller& project, Engine::SceneObject& root);
    ~GameInstaller() override;

    void Start() override;

    ProjectInstaller& project;
    Engine::Host& host = project.host;
    Engine::SceneObject& root;
    /// The board's objects go under this.
    Engine::SceneObject& gameplay = root.CreateChild("gameplay");

    // Rendering
    Device::OnDemandRenderingService& onDemandRendering = gameplay.Add<Device::OnDemandRenderingService>();

    // Camera

    // Field layouts
    const Gameplay::GameSettings gameSettings = Gameplay::GameSettings::Load(host.assets, "config/board/game.json");
    Gameplay::GameFieldLayoutFactory layouts{
        Gameplay::GameFieldLayouts::Load(host.assets, project.gameplaySettings.gameFieldLayoutFactory),
        project.adScreenMetrics, project.crashReporting};

    // Levels
    Gameplay::LevelFlow levelFlow{Gameplay::LevelConfigs::Load(host.assets),
                                  {.persistence = project.persistence,
                                   .preferences = project.preferences,
                                   .remoteConfig = project.remoteConfig,
                                   .gameContext = project.gameContext,
                                   .layouts = layouts.Layouts(),
                                   .seeds = host.runtime.Seeds(),
                                   .lifecycle = host.lifecycle,
                                   .signals = project.signals}};
    Gameplay::ILevelsController& levelsController = levelFlow.LevelsController();
    Gameplay::ISpecialLevelsController& specialLevelsController = levelFlow.SpecialLevels();
    Gameplay::IGameTypeController& gameTypeController = levelFlow.GameTypes();
    Gameplay::ISpecialModeService& specialModeService = levelFlow.SpecialMode();
    Gameplay::IGameStats& gameStats = levelFlow.Stats();

    // Services
    Gameplay::ExtraColumnTarget extraColumnTarget;

    // Rings and columns

    // Ground and skin preview

    // Game view and input

    // Pushes

private:
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::App
