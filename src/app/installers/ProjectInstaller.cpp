/*
 * Does the work that remains once the project's members exist: it registers asset loaders, passes
 * on notifications, declares debug signals and binds each game state to a function that builds it.
 * Start then enters BootState, which is also given the event that ShowSplash raises when the
 * splash view finishes. Some functions here run earlier, called by member initialisers in the
 * header, and may use only members declared above the one being initialised.
 */
#include "app/installers/ProjectInstaller.h"

#include "ads/consent/NoopConsentNotice.h"
#include "ads/consent/UMPConsentNotice.h"
#include "app/states/BootState.h"
#include "app/states/LoadGameState.h"
#include "app/states/MigrationState.h"
#include "app/states/PreloadGameDataState.h"
#include "contracts/gameplay/DebugSignals.h"
#include "engine/render/Sprite.h"
#include "gameplay/board/skins/SkinLoaders.h"
#include "screens/hud/UISaveNotice.h"
#include "screens/splash/UISplashView.h"
#include "servicemenu/ServiceMenuActions.h"

namespace Tolva::App {

// The member initialisers have all run before this body, so none of them can rely on the loaders
// registered here. The states are bound before the state machine is initialised.
ProjectInstaller::ProjectInstaller(Engine::Host& host, const Settings& settings, const LaunchOptions& options)
    : host(host), settings(settings), options(options) {
    Gameplay::SkinLoaders::Register(host.assets);
    host.assets.RegisterLoader<Engine::Sprite>([](const Engine::AssetFiles& files, const std::string& name) {
        return Engine::Sprite::Load(files.PathOf(name));
    });
    // Covers the notification that started this launch. The test is for presence and not for
    // value, so an id of 0 would be passed on too.
    if (options.notificationId) {
        notificationSdk.OpenFrom(*options.notificationId);
    }
    // A later launch by a notification hands it over; the scheduler reports it as the player comes back to the game.
    notificationOpened =
        host.lifecycle.NotificationOpened().Subscribe([this](int id) { notificationSdk.OpenFrom(id); });
    Screens::UISaveNotice::Instantiate(host.world, adScreenMetrics).Construct(host.store);
    DeclareSignals();
    BindStates();
    gameStateMachine.Initialize();
    serviceMenuInitializer.Initialize();
}

// Members are destroyed in reverse order of declaration, so a service goes before the ones it was
// built from.
ProjectInstaller::~ProjectInstaller() = default;

void ProjectInstaller::Start() {
    gameStateMachine.Enter<BootState>();
}

// Relays the view's finish to splashFinished, so BootState needs no link to the view. Subscribing
// comes before activation, so that a finish raised while the object is being activated is not
// missed. A second call replaces the stored subscription.
void ProjectInstaller::ShowSplash(Engine::SceneObject& root) {
    auto& splash = Screens::UISplashView::Instantiate(root);
    splash.Construct(adScreenMetrics);
    splashSubscription = splash.SplashFinished().Subscribe([this] { splashFinished.Raise(); });
    splash.Object().SetActive(true);
}

std::vector<std::string> ProjectInstaller::DefaultSkinIds() {
    return {std::string(Core::Constants::DEFAULT_SKIN_RINGS_ID), std::string(Core::Constants::DEFAULT_SKIN_STICK_ID),
            std::string(Core::Constants::DEFAULT_SKIN_BACKGROUND_ID)};
}

// Runs while listedStorageData is being initialised, so gameplaySettings and remoteConfig must be
// declared above that member. The choice is made once, and a later change of useLocalStore does
// not swap the provider.
std::unique_ptr<Core::IStorageDataProvider> ProjectInstaller::MakeListedStorageData() {
    if (gameplaySettings.useLocalStore) {
        // An empty result from TryRead is not an error here: the provider is still created, from
        // the fallback text.
        const std::string text = host.assets.TryRead(gameplaySettings.localStorageAsset).value_or("");
        return std::make_unique<Core::LocalConfigStorageDataProvider>(text);
    }
    return std::make_unique<Core::RemoteConfigStorageDataProvider>(remoteConfig);
}

// In the editor the notice is made without any services. Elsewhere it takes the consent,
// preference, event and ad services, which therefore have to be declared above consentNotice.
std::unique_ptr<Ads::IConsentNotice> ProjectInstaller::CreateConsentNotice() {
    if (host.application.isEditor) {
        return std::make_unique<Ads::NoopConsentNotice>();
    }
    const Ads::UMPConsentNotice::Services services{consentSdk,   preferences,   persistence,
                                                   eventTracker, adsController, host.runtime.Dispatcher()};
    return std::make_unique<Ads::UMPConsentNotice>(services, adsSettings.testDeviceIds);
}

// Called through serviceMenuActions. The object is created under the world's persistent root, so
// only a reference is returned, and it is activated after Construct has handed over the services.
ServiceMenu::ServiceMenuActions& ProjectInstaller::CreateServiceMenuActions() {
    Engine::SceneObject& object = host.world.PersistentRoot().CreateInactiveChild("service menu");
    auto& actions = object.Add<ServiceMenu::ServiceMenuActions>();
    actions.Construct({adsController, renderingSettings, signals, performanceService, hiddenContent, preferences,
                       gameplaySettingsProvider, optionsPanel, mediationSdk, host.store, host.system});
    object.SetActive(true);
    return actions;
}

// ExtraColumnTapSignal is not among these because the gameplay scene's installer declares it on
// the same bus.
void ProjectInstaller::DeclareSignals() {
    signals.Declare<Gameplay::DebugLevelCompleteSignal>();
    signals.Declare<Gameplay::DebugSkipTutorialSignal>();
    signals.Declare<Gameplay::DebugPass100LevelsSignal>();
    signals.Declare<Gameplay::DebugMoveToLevelSignal>();
    signals.Declare<Gameplay::DebugBack20LevelsSignal>();
}

// Binding builds no state. The lambdas capture this and gather their services when they are
// called, so the installer has to outlive any use of the factory.
void ProjectInstaller::BindStates() {
    gameStatesFactory.Bind<BootState>([this] {
        const BootState::Services services{
            .appVersionMigration = appVersionMigration,
            .gameStateMachine = gameStateMachine,
            .performanceService = performanceService,
            .renderingSettings = renderingSettings,
            .adsController = adsController,
            .remoteConfig = remoteConfig,
            .eventTracker = eventTracker,
            .analyticsSession = analyticsSession,
            .adjustIdConfig = adjustIdConfig,
            .firebaseService = firebaseService,
            .attPresenter = attPresenter,
            .consentNotice = *consentNotice,
            .pushService = pushService,
            .serviceMenu = serviceMenu,
            .splashFinished = splashFinished,
        };
        return std::make_unique<BootState>(host, services);
    });
    // The list holds pointers to members, so the state does not own the providers. A new skin
    // provider has to be added here for this state to receive it.
    gameStatesFactory.Bind<PreloadGameDataState>([this] {
        const std::vector<Gameplay::ISkinsProviderConfigurator*> skinProviders{&ringSkins, &stickSkins,
                                                                               &backgroundSkins};
        return std::make_unique<PreloadGameDataState>(gameStateMachine, storage, inventory, skinProviders,
                                                      crashReporting);
    });
    // A migration declared in the header takes no part in this state until it is listed here.
    // appVersionMigration is not in the list, as BootState receives it instead.
    gameStatesFactory.Bind<MigrationState>([this] {
        const std::vector<Core::IMigration*> migrations{&undoInitialCountMigration, &vibrationInitialValueMigration,
                                                        &levelsCompletedStatsMigration};
        return std::make_unique<MigrationState>(gameStateMachine, migrations, crashReporting);
    });
    gameStatesFactory.Bind<LoadGameState>(
        [this] { return std::make_unique<LoadGameState>(gameStateMachine, host.scenes); });
    gameStatesFactory.Bind<GameLoopState>(
        [this] { return std::make_unique<GameLoopState>(gameStateMachine, adsController, renderingSettings); });
}

} // namespace Tolva::App
