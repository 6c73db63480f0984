/*
 * Builds the services of a launch as one long chain of member initialisers, so declaration order
 * is construction order and destruction runs the other way. Preferences and outside SDKs come
 * first, then the tracking, ads, audio and skin services built from them, and towards the end the
 * service menu and the state machine. The constructor body then registers loaders and binds the
 * states, after which Start can be called. Moving a member above one that it uses would hand over
 * an object whose lifetime has not begun.
 */
#pragma once

#include "ads/AdsSessionValues.h"
#include "ads/AdsTemplate.h"
#include "ads/consent/AttPresenter.h"
#include "analytics/AnalyticsSession.h"
#include "analytics/BasicEventTracker.h"
#include "analytics/stats/CustomLevelStatsTracker.h"
#include "analytics/trackers/AdjustConfigurator.h"
#include "analytics/trackers/AdjustEventTracker.h"
#include "analytics/trackers/AdjustIdConfig.h"
#include "analytics/trackers/FirebaseEventTracker.h"
#include "analytics/trackers/FirebaseInit.h"
#include "analytics/trackers/FirebaseRevenueTracker.h"
#include "app/LaunchOptions.h"
#include "app/Settings.h"
#include "app/states/GameStateMachine.h"
#include "app/states/GameStatesFactory.h"
#include "backend/OrvaneCore.h"
#include "contracts/ads/AdsAppValues.h"
#include "contracts/ads/IConsentNotice.h"
#include "contracts/core/Constants.h"
#include "core/assets/AssetProvider.h"
#include "core/catalogue/BasicStorageService.h"
#include "core/catalogue/StorageDataProviders.h"
#include "core/migrations/Migrations.h"
#include "core/preferences/DevicePrefsPersistence.h"
#include "core/preferences/Preferences.h"
#include "device/audio/FeedbackService.h"
#include "device/audio/MusicService.h"
#include "device/audio/SoundService.h"
#include "device/native/NativeUtilities.h"
#include "device/performance/PerformanceService.h"
#include "device/pushes/BasicPushService.h"
#include "device/rendering/RenderingSettings.h"
#include "economy/inventory/BasicInventoryService.h"
#include "engine/Host.h"
#include "engine/runtime/Lazy.h"
#include "engine/runtime/SignalBus.h"
#include "gameplay/board/GameplaySettingsProviders.h"
#include "gameplay/board/HiddenContentService.h"
#include "gameplay/board/skins/BackgroundSkinSettings.h"
#include "gameplay/board/skins/SkinProvider.h"
#include "gameplay/levels/flow/GameContext.h"
#include "remoteconfig/AppRemoteConfig.h"
#include "remoteconfig/FirebaseRemoteConfig.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/crashreporting/LocalCrashReporting.h"
#include "sdk/haptics/RumbleHaptics.h"
#include "sdk/helpdesk/LocalHelpDeskSdk.h"
#include "sdk/mediation/LocalMediationSdk.h"
#include "sdk/native/LocalActivity.h"
#include "sdk/notifications/LocalNotificationSdk.h"
#include "sdk/options/LocalOptionsPanel.h"
#include "sdk/review/LocalReviewSdk.h"
#include "servicemenu/ServiceMenuController.h"
#include "servicemenu/ServiceMenuInitializer.h"

namespace Tolva::App {

/// The services that live for the whole launch, each after what it needs.
/// The scene installers and the tests read its members; no service ever sees it.
class ProjectInstaller {
public:
    // All three arguments are kept as references and have to outlive the installer. A temporary
    // passed for settings or options would leave the member dangling.
    ProjectInstaller(Engine::Host& host, const Settings& settings, const LaunchOptions& options);
    // The Lazy members capture this, and members such as adScreenMetrics refer to siblings, so a
    // copy would point back into the original. Declaring the copy operations also keeps the
    // compiler from generating a move.
    ProjectInstaller(const ProjectInstaller&) = delete;
    ProjectInstaller& operator=(const ProjectInstaller&) = delete;
    ~ProjectInstaller();

    /// Enters the boot state.
    void Start();
    /// Builds the boot scene.
    void ShowSplash(Engine::SceneObject& root);

    // These three come first because the initialisers below read host and settings. The
    // constructor body reads options, for the launch notification.
    Engine::Host& host;
    const Settings& settings;
    const LaunchOptions& options;

    // Preferences
    Core::DevicePrefsPersistence persistence{host.store};
    Core::Preferences preferences{persistence, host.clock, host.application.version};

    // Utilities
    Core::AppVersionMigration appVersionMigration{persistence, host.application.version};
    Core::AssetProvider assetProvider{host.assets};
    Gameplay::DefaultGameplaySettingsProvider gameplaySettingsProvider{host.assets, "tunables/gameplay.json"};
    // Initialisers further down read this for the sound settings, the skin prefix and the choice
    // of storage data. The gameplay scene takes its variant from here as well.
    const Gameplay::GameplaySettings& gameplaySettings = gameplaySettingsProvider.Settings();
    Engine::SignalBus signals;

    // Outside services
    Sdk::LocalMediationSdk mediationSdk{host.world, host.assets, host.store, host.application.dataDirectory,
                                        settings.ads};
    // The same object as mediationSdk seen through a narrower interface, for the splash, the save
    // notice and the field layouts.
    const Sdk::IAdScreenMetrics& adScreenMetrics = mediationSdk;
    Sdk::LocalHeaderBiddingSdk biddingSdk{host.runtime.Workers(), host.application.dataDirectory,
                                          settings.headerBidding};
    Sdk::LocalConsentSdk consentSdk{host.world,
                                    host.store,
                                    host.application.dataDirectory,
                                    {host.system.Facts().locale, host.deviceUniqueIdentifier},
                                    settings.consent};
    // Shared by remoteConfigSdk and networking, so it has to stay above both.
    Engine::HttpClient http{host.runtime};
    Sdk::LocalAnalytics analyticsSdk{host.application.dataDirectory, host.store, host.runtime.Workers(),
                                     settings.analytics};
    Sdk::LocalCrashReporting crashReporting{host.application.dataDirectory, host.clock, host.runtime.Workers()};
    Sdk::LocalRemoteConfig remoteConfigSdk{settings.remoteConfig, http, host.store, host.clock};
    Sdk::LocalAttribution attributionSdk{host.application.dataDirectory, host.store, host.runtime.Workers(),
                                         settings.attribution.faults};

    // Performance and rendering
    Device::PerformanceService& performanceService = Device::CreatePerformanceService(
        host.world.PersistentRoot(), host.assets, host.system.Facts().hardware, host.deviceUniqueIdentifier);
    Device::AndroidRenderingSettings renderingSettings{performanceService, host.screen};

    // The device
    Sdk::LocalActivity activity{
        {host.application, host.system, host.screen, host.assets, host.runtime.Workers(), host.deviceUniqueIdentifier},
        settings.native};
    // pushService calls SdkVersion() on this during its own initialisation, so the address alone
    // would not do: the object must be fully built by then.
    Device::NativeUtilities native{activity, host.deviceUniqueIdentifier};
    Sdk::RumbleHaptics hapticsSdk{host.system};
    Sdk::LocalNotificationSdk notificationSdk{host.world, host.system, host.application.dataDirectory,
                                              settings.notifications};
    Sdk::LocalHelpDeskSdk helpDeskSdk{host.world, host.application.dataDirectory, settings.helpDesk};
    Sdk::LocalReviewSdk reviewSdk{host.world, host.application.dataDirectory, settings.review};

    // Game data
    Gameplay::GameContext gameContext;
    Ads::AdsSessionValues adsSessionValues{host.clock};
    Ads::AdsAppValues adsAppValues{preferences};

    // Pushes
    Device::BasicPushService pushService{preferences, notificationSdk, host.clock, native.SdkVersion()};

    // Backend and remote configuration
    Backend::OrvaneNetworking networking{
        {host.application, host.system, native, host.runtime}, http, settings.backend.baseUrl};
    Backend::OrvaneCore& backendCore =
        host.world.PersistentRoot()
            .CreateChild("OrvaneCore")
            .Add<Backend::OrvaneCore>(Backend::OrvaneCoreOptions{.authorizationToken = settings.backend.token},
                                      networking);
    // Follows the SDK, the analytics, the backend and the version migration because it takes them
    // all. The ads and the remote form of the listed storage data take this object in turn.
    RemoteConfig::FirebaseRemoteConfig remoteConfig{
        {remoteConfigSdk, analyticsSdk, backendCore, appVersionMigration, native, host.assets, host.lifecycle}};
    // The lambda makes the object on demand instead of along with the other members. It captures
    // this and reads remoteConfig when it runs.
    Engine::Lazy<RemoteConfig::AppRemoteConfig> appRemoteConfig{
        [this] { return std::make_unique<RemoteConfig::AppRemoteConfig>(remoteConfig); }};

    // Analytics
    Analytics::FirebaseInit firebaseService{analyticsSdk, crashReporting, host.deviceUniqueIdentifier};
    Analytics::FirebaseImpressionRevenueTracker firebaseRevenue{analyticsSdk};
    Analytics::FirebaseEventTracker firebaseEvents{analyticsSdk, firebaseRevenue};
    Analytics::AdjustRevenueTracker adjustRevenue{attributionSdk};
    Analytics::AdjustEventTracker adjustEvents{attributionSdk, adjustRevenue};
    // One set of counters with several users: the level stats tracker takes it here, and the
    // gameplay scene gives the same object to its FPS counter and its analytics.
    Analytics::DebugFpsCounter::Counters frameCounters;
    Analytics::LevelStats levelStats{host.store, host.runtime};
    Analytics::CustomLevelStatsTracker levelStatsTracker{levelStats, host.lifecycle, frameCounters};
    // Takes the trackers as raw pointers, so both have to be declared above it and outlive it. A
    // further tracker must be added to this list to be known here.
    Analytics::BasicEventTracker eventTracker{Analytics::AnalyticsData::Load(host.assets),
                                              {&firebaseEvents, &adjustEvents},
                                              levelStatsTracker,
                                              Engine::NumberCulture(host.system.Facts().locale)};
    Analytics::AdjustIdConfig adjustIdConfig{host.store, analyticsSdk, mediationSdk};
    Analytics::AdjustConfigurator adjustConfigurator{attributionSdk, settings.attribution.appToken, adjustIdConfig,
                                                     host.runtime.Dispatcher()};
    Analytics::AnalyticsSession analyticsSession{persistence, adsSessionValues, eventTracker, host.clock,
                                                 host.lifecycle};

    // Ads
    const Ads::AdsSettings adsSettings = Ads::AdsSettings::Load(host.assets, settings.ads.sdkKey);
    Ads::AdsTemplate ads{{host.runtime, mediationSdk, biddingSdk, eventTracker, remoteConfig, gameContext,
                          adsSessionValues, adsAppValues},
                         adsSettings};
    Ads::ApplovinAdsController& adsController = ads.Controller();

    // Audio
    Device::SoundService soundService{host.audio, preferences,
                                      Device::SoundSettings::Load(host.assets, gameplaySettings.soundSettings)};
    // Takes soundService as well, so it has to follow it. Its settings come from a fixed path,
    // while gameplaySettings decides which sound settings are loaded.
    Device::MusicService musicService{host.audio, preferences, soundService,
                                      Device::MusicSettings::Load(host.assets, "tunables/music.json")};
    Device::FeedbackService feedbackService{preferences, hapticsSdk};

    // Catalogue and inventory
    Core::DefaultStorageDataProvider defaultStorageData;
    // The provider is owned here and storage gets just the raw pointer, so this has to stay above
    // storage. Being const, the unique_ptr cannot be reset or reassigned while that pointer is in
    // use.
    const std::unique_ptr<Core::IStorageDataProvider> listedStorageData = MakeListedStorageData();
    // defaultStorageData stands first and the listed provider second. Keep that order unless
    // BasicStorageService is known not to depend on it.
    Core::BasicStorageService storage{{&defaultStorageData, listedStorageData.get()}};
    // DefaultSkinIds is static and reads only constants, so it can be called while this object is
    // still being built. The skin providers below use the same three constants, which keeps their
    // defaults in step with the inventory's.
    Economy::BasicInventoryService inventory{preferences, persistence, storage, DefaultSkinIds()};

    // Skins
    Gameplay::SkinProvider<Gameplay::RingsSkinSettings> ringSkins{Core::StorageCategory::Rings, inventory,
                                                                  assetProvider, gameplaySettings.customSkinPrefix,
                                                                  Core::Constants::DEFAULT_SKIN_RINGS_ID};
    Gameplay::SkinProvider<Gameplay::StickSkinSettings> stickSkins{Core::StorageCategory::Stick, inventory,
                                                                   assetProvider, gameplaySettings.customSkinPrefix,
                                                                   Core::Constants::DEFAULT_SKIN_STICK_ID};
    // The three skin providers differ in settings type, category and default id, and share the
    // inventory, the asset provider and the custom prefix.
    Gameplay::SkinProvider<Gameplay::BackgroundSkinSettings> backgroundSkins{
        Core::StorageCategory::Background, inventory, assetProvider, gameplaySettings.customSkinPrefix,
        Core::Constants::DEFAULT_SKIN_BACKGROUND_ID};

    // Consent
    Ads::AttPresenter attPresenter{networking, attributionSdk};
    // Comes after the ads because CreateConsentNotice uses adsSettings and adsController.
    // BootState is given the dereferenced pointer, so this must not be null, nor be replaced while
    // that state is using it.
    std::unique_ptr<Ads::IConsentNotice> consentNotice = CreateConsentNotice();

    // Hidden content
    Gameplay::HiddenContentService hiddenContent;

    // Migrations
    Core::UndoInitialCountMigration undoInitialCountMigration{persistence, preferences};
    Core::VibrationInitialValueMigration vibrationInitialValueMigration{persistence, preferences, feedbackService};
    Core::LevelsCompletedStatsMigration levelsCompletedStatsMigration{persistence, preferences};

    // Service menu
    Sdk::LocalOptionsPanel optionsPanel{host.world, host.assets.PathOf("fonts/Quicksand-Bold.ttf")};
    ServiceMenu::ServiceApplication serviceApplication{native, host.system, settings.serviceMenu};
    ServiceMenu::ServiceMenuController serviceMenu{
        {ServiceMenu::ApplicationInfo::Current(host.application), serviceApplication},
        serviceApplication,
        host.store,
        host.application.isEditor};
    // Holds a reference because the component is created in the scene world and not owned by this
    // class. The bound function uses optionsPanel, hiddenContent and the ads controller, all
    // declared above.
    Engine::Lazy<ServiceMenu::ServiceMenuActions&> serviceMenuActions{
        std::bind_front(&ProjectInstaller::CreateServiceMenuActions, this)};
    ServiceMenu::ServiceMenuInitializer serviceMenuInitializer{serviceMenuActions, serviceMenu};

    // States
    Engine::Event<> splashFinished;
    // Has no bindings yet when gameStateMachine is built from it. BindStates adds them in the
    // constructor body, before Initialize is called.
    GameStatesFactory gameStatesFactory;
    GameStateMachine gameStateMachine{gameStatesFactory};

private:
    static std::vector<std::string> DefaultSkinIds();
    std::unique_ptr<Core::IStorageDataProvider> MakeListedStorageData();

    std::unique_ptr<Ads::IConsentNotice> CreateConsentNotice();
    ServiceMenu::ServiceMenuActions& CreateServiceMenuActions();
    void DeclareSignals();
    void BindStates();

    // A member, so that the relay lasts beyond ShowSplash. It stands below splashFinished, which
    // its handler raises, and so is destroyed before it.
    Engine::Subscription splashSubscription;
    // Its handler calls notificationSdk, which is declared above and therefore still exists when
    // this is destroyed.
    Engine::Subscription notificationOpened;
};

} // namespace Tolva::App
