/*
 * Builds the gameplay scene as a chain of member initialisers, so declaration order is build
 * order. The camera and column settings feed the board framing, the layouts feed the level flow,
 * and its controllers feed the analytics, the game view and the push scheduler. Members held by
 * value are owned here, while references obtained from Add or Create calls lead to objects made in
 * the scene. A level reported as unplayable is passed to host.lifecycle.Fail.
 */
#pragma once

#include "analytics/GameAnalytics.h"
#include "app/installers/ProjectInstaller.h"
#include "core/camera/CameraController.h"
#include "device/pushes/BasicPushScheduler.h"
#include "device/rendering/OnDemandRenderingService.h"
#include "gameplay/board/GameSettings.h"
#include "gameplay/board/columns/ColumnSettings.h"
#include "gameplay/board/columns/ColumnViewFactory.h"
#include "gameplay/board/columns/ItemTransferService.h"
#include "gameplay/board/field/GameView.h"
#include "gameplay/board/field/InputController.h"
#include "gameplay/board/ground/Ground.h"
#include "gameplay/board/ground/SkinPreviewCamera.h"
#include "gameplay/board/ground/SkinPreviewRenderer.h"
#include "gameplay/board/layout/BoardFraming.h"
#include "gameplay/board/layout/GameFieldLayoutFactory.h"
#include "gameplay/board/rings/ItemSettingsProvider.h"
#include "gameplay/board/rings/ItemViewFactories.h"
#include "gameplay/board/sticks/StickSettingsProvider.h"
#include "gameplay/boosters/ExtraColumnTarget.h"
#include "gameplay/levels/LevelFlow.h"

namespace Tolva::App {

/// The "gameplay" scene: the levels, the board and the services that live as long as they do.
/// The scene's objects are destroyed before any member is.
class GameInstaller final : public Engine::ISceneInstaller {
public:
    // Both arguments are kept as references, so the project and the root have to outlive the
    // installer.
    GameInstaller(ProjectInstaller& project, Engine::SceneObject& root);
    ~GameInstaller() override;

    // Kept apart from construction, so the project's services receive the level controllers only
    // once the whole scene has been built.
    void Start() override;

    ProjectInstaller& project;
    Engine::Host& host = project.host;
    // Supplies the camera, column, layout and item view values used by the loads below, whereas
    // game.json is read from a fixed path.
    const Gameplay::GameplaySettings& variant = project.gameplaySettings;
    Engine::SceneObject& root;
    /// The board's objects go under this.
    Engine::SceneObject& gameplay = root.CreateChild("gameplay");

    // Rendering
    Device::OnDemandRenderingService& onDemandRendering = gameplay.Add<Device::OnDemandRenderingService>();

    // Camera
    Core::CameraController& cameraController =
        Core::CreateCamera(root, host.assets, variant.camera, project.renderingSettings);
    const Gameplay::ColumnSettings columnSettings = Gameplay::ColumnSettings::Load(host.assets, variant.columnSettings);
    // Its settings are loaded with the same variant.camera value that CreateCamera was given, so
    // the camera and the framing change together.
    Gameplay::BoardFraming boardFraming{cameraController, host.screen, columnSettings,
                                        Gameplay::BoardFraming::Settings::Load(host.assets, variant.camera)};

    // Field layouts
    const Gameplay::GameSettings gameSettings = Gameplay::GameSettings::Load(host.assets, "tunables/board/game.json");
    Gameplay::GameFieldLayoutFactory layouts{
        Gameplay::GameFieldLayouts::Load(host.assets, variant.gameFieldLayoutFactory), project.adScreenMetrics,
        project.crashReporting};

    // Levels
    Gameplay::LevelFlow levelFlow{
        Gameplay::LevelConfigs::Load(host.assets),
        {.persistence = project.persistence,
         .preferences = project.preferences,
         .remoteConfig = project.remoteConfig,
         .gameContext = project.gameContext,
         .layouts = layouts.Layouts(),
         .seeds = host.runtime.Seeds(),
         .lifecycle = host.lifecycle,
         .signals = project.signals,
         .levelUnplayable = [this](const auto& error) { host.lifecycle.Fail(error.what()); }}};
    // This and the four references below are views into levelFlow, which let other members depend
    // on one interface each. They own nothing and have to stay below levelFlow.
    Gameplay::ILevelsController& levelsController = levelFlow.LevelsController();
    Gameplay::ISpecialLevelsController& specialLevelsController = levelFlow.SpecialLevels();
    Gameplay::IGameTypeController& gameTypeController = levelFlow.GameTypes();
    Gameplay::ISpecialModeService& specialModeService = levelFlow.SpecialMode();
    Gameplay::IGameStats& gameStats = levelFlow.Stats();

    // Services
    Analytics::DebugFpsCounter& fpsCounter = Analytics::DebugFpsCounter::AddTo(root, project.frameCounters);
    // Gets the same project.frameCounters object as fpsCounter above and the project's level stats
    // tracker.
    Analytics::GameAnalytics gameAnalytics{{project.eventTracker, project.levelStatsTracker, project.frameCounters,
                                            levelsController, gameTypeController, project.gameContext, gameStats,
                                            project.performanceService}};
    Gameplay::ExtraColumnTarget extraColumnTarget;

    // Rings and columns
    const Gameplay::BoardServices boardServices{project.soundService, project.feedbackService, onDemandRendering};
    // One component on the gameplay object, fed by the project's ring skins. Both item factories,
    // the game view and the skin preview receive it.
    Gameplay::ItemSettingsProvider& itemSettings = gameplay.Add<Gameplay::ItemSettingsProvider>(project.ringSkins);
    Gameplay::StickSettingsProvider& stickSettings = gameplay.Add<Gameplay::StickSettingsProvider>(project.stickSkins);
    Gameplay::ItemTransferService itemTransferService;
    // Serves the board's columns and the skin preview alike, so a change in how it makes items
    // affects both.
    Gameplay::DefaultItemView::Factory itemFactory{{host.assets, variant.itemView}, itemSettings, boardServices};
    Gameplay::QuestionItemView::Factory questionItemFactory{
        {host.assets, variant.questionItemView}, itemSettings, columnSettings, boardServices};
    // Gathers the two item factories, the transfers and the settings, so it comes after all of
    // them. Designated initialisers must follow the order in which the aggregate declares its
    // fields, so a new entry cannot go just anywhere in the list.
    Gameplay::ColumnViewFactory columnViewFactory{host.assets,
                                                  variant,
                                                  gameplay,
                                                  {.board = boardServices,
                                                   .analytics = gameAnalytics,
                                                   .hiddenContent = project.hiddenContent,
                                                   .transfers = itemTransferService,
                                                   .extraColumnTarget = extraColumnTarget,
                                                   .columnSettings = columnSettings,
                                                   .stickSettings = stickSettings,
                                                   .itemFactory = itemFactory,
                                                   .questionItemFactory = questionItemFactory}};

    // Ground and skin preview
    Gameplay::Ground& ground = Gameplay::CreateGround(
        gameplay, host.assets, {project.backgroundSkins, project.gameplaySettingsProvider, project.performanceService});
    // The preview camera and renderer are created from root, whereas the ground is created from
    // gameplay. The camera comes first because the renderer takes it.
    Gameplay::SkinPreviewCamera& skinPreviewCamera = Gameplay::CreateSkinPreviewCamera(root, host.assets);
    Gameplay::SkinPreviewRenderer& skinPreviewRenderer =
        Gameplay::CreateSkinPreviewRenderer(root, host.assets, {itemFactory, itemSettings, skinPreviewCamera});

    // Game view and input
    Gameplay::GameView& gameView = CreateGameView();
    Gameplay::InputController& inputController =
        gameplay.CreateChild("InputController").Add<Gameplay::InputController>();

    // Pushes
    Device::BasicPushScheduler& pushScheduler = CreatePushScheduler();

private:
    // Called from the gameView initialiser, so it may use only members declared above that one, as
    // levelsController, layouts, columnViewFactory and ground are. A member declared lower would
    // be used before its lifetime begins.
    Gameplay::GameView& CreateGameView();
    // Bound by the same rule: besides the project's services it needs levelsController and host,
    // both declared above pushScheduler.
    Device::BasicPushScheduler& CreatePushScheduler();

    // Declared last, so it is the first member destroyed, while boardFraming, whose event it
    // subscribes to, still exists.
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::App
