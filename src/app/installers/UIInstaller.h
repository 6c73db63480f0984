/*
 * Builds the interface of the UI scene as one object whose members are the wiring. Initialisers
 * take members declared further up, so the declaration order is the start order: canvas roots and
 * popup manager, then ads, shop, boosters, HUD, popup providers and tutorial. CreateCoinsAnimation
 * and CreateHud run as such initialisers, while the popup builders read members such as
 * coinsAnimation, hud and subscriptions and so have to run after them. Scene components such as
 * adsPresenter are held by reference, the services by value. Moving a member can hand a
 * constructor something that is not built yet.
 */
#pragma once

#include "ads/AdsPresenter.h"
#include "ads/privacy/GdprPresenter.h"
#include "app/installers/GameInstaller.h"
#include "device/rateus/RateUsPopupProvider.h"
#include "device/rateus/RateUsService.h"
#include "device/support/ZendeskService.h"
#include "economy/coins/CurrencyDecorator.h"
#include "economy/inventory/UnlockItemProgressService.h"
#include "economy/shop/ShopAnalytics.h"
#include "economy/shop/ShopCurrencyMigration.h"
#include "economy/shop/ShopReminderPopupProvider.h"
#include "economy/shop/ShopService.h"
#include "economy/shop/ShopServiceMenuAction.h"
#include "economy/shop/UnlockByRewardedHandler.h"
#include "gameplay/boosters/ExtraColumnService.h"
#include "gameplay/boosters/LevelUndoService.h"
#include "gameplay/levels/special/SpecialModePopupProvider.h"
#include "gameplay/tutorial/UITutorialController.h"
#include "screens/coins/UIShopCoinsAnimation.h"
#include "screens/hud/HudTemplate.h"
#include "screens/layout/UIRoots.h"
#include "screens/popups/UIAdsHudView.h"
#include "screens/popups/UIPopupFactory.h"
#include "screens/popups/UIPopupManager.h"

namespace Tolva::App {

/// The "ui" scene: the HUD, the popups, the shop and the services behind them.
/// The scene's objects are destroyed before any member is.
class UIInstaller final : public Engine::ISceneInstaller {
public:
    // Both references are kept as members, so the game installer and the root must outlive this
    // object.
    UIInstaller(GameInstaller& game, Engine::SceneObject& root);
    ~UIInstaller() override;

    GameInstaller& game;
    // Reached through game, and host in turn through project, so these three must stay in this
    // order.
    ProjectInstaller& project = game.project;
    Engine::Host& host = project.host;
    Engine::SceneObject& root;

    // Canvas and popup manager
    Screens::UIRoots roots = Screens::AddRoots(root, project.adScreenMetrics);
    // The HUD is built under gameRoot, the tutorial under overlayRoot, and the popups, coins
    // animation and ads presenter under popupsRoot.
    Engine::SceneObject& gameRoot = roots.game;
    Engine::SceneObject& overlayRoot = roots.overlay;
    Engine::SceneObject& popupsRoot = roots.popups;
    Screens::UIPopupFactoryImpl popupFactory;
    Screens::UIPopupManager popupManager{popupFactory};
    // std::bind_front copies its arguments, so std::ref is needed to pass the popups root itself
    // and not a copy of it.
    Screens::UIAdsHudView::Factory adsHudFactory =
        std::bind_front(&Screens::UIAdsHudView::Instantiate, std::ref(popupsRoot));

    // Support and rating
    Device::ZendeskService supportService{project.helpDeskSdk,
                                          project.settings.support,
                                          {project.adjustIdConfig, game.levelsController, project.preferences,
                                           project.networking, project.native, host.system.Facts().hardware,
                                           host.application.version}};
    Device::RateUsService rateUsService{project.preferences, project.reviewSdk};

    // Privacy and ads
    Ads::NoopGdprPresenter gdprPresenter;
    // A component on its own child object, so this is only a reference to it. It takes
    // popupManager, gdprPresenter and supportService, which therefore stand above.
    Ads::AdsPresenter& adsPresenter = popupsRoot.CreateChild("AdsPresenter")
                                          .Add<Ads::AdsPresenter>(Ads::AdsPresenter::Services{
                                              project.adsController, project.remoteConfig, adsHudFactory, popupManager,
                                              gdprPresenter, supportService, host.localization});

    // Coins and shop
    Economy::CurrencyDecorator gold{Core::Constants::GOLD_CURRENCY_CODE, project.persistence};
    Economy::UnlockItemProgressService unlockProgress{project.preferences, project.persistence, project.inventory};
    Economy::UnlockByRewardedHandler unlockByRewarded{unlockProgress, adsPresenter};
    // The end of a chain: unlockProgress feeds unlockByRewarded, which also needs adsPresenter,
    // and the shop takes both along with gold.
    Economy::ShopService shopService{gold,           project.storage,  project.inventory,
                                     unlockProgress, unlockByRewarded, project.persistence};
    Economy::ShopServiceMenuAction shopServiceMenuAction{shopService, project.serviceMenu, project.optionsPanel};
    Economy::ShopCurrencyMigration shopCurrencyMigration{shopService, project.remoteConfig, project.preferences,
                                                         project.persistence};
    // One animation serves both the finish popup and the shop, so it has to be ready before either
    // is created.
    Screens::UIShopCoinsAnimation& coinsAnimation = CreateCoinsAnimation();
    Economy::ShopAnalytics shopAnalytics{project.eventTracker, game.levelsController, shopService};

    // Boosters
    Gameplay::LevelUndoService undoService{game.levelsController, adsPresenter, *project.appRemoteConfig,
                                           project.preferences};
    // Like undoService, it must stand above hud, because CreateHud hands both boosters to the
    // HUD's parts.
    Gameplay::ExtraColumnService extraColumnService{game.levelsController, project.preferences, adsPresenter,
                                                    project.soundService, project.feedbackService};

    // HUD
    const Screens::Hud hud = CreateHud();

    // Popup providers
    Economy::ShopReminderPopupProvider shopReminderPopupProvider{project.preferences, game.levelsController,
                                                                 popupManager, shopCurrencyMigration};
    Device::RateUsPopupProvider rateUsPopupProvider{rateUsService, game.levelsController, project.remoteConfig,
                                                    popupManager,  project.eventTracker,  project.preferences};
    Gameplay::SpecialModePopupProvider specialModePopupProvider{
        game.levelsController, popupManager, game.specialModeService, project.remoteConfig, project.preferences};

    // Tutorial
    Gameplay::UITutorialController& tutorialController = Gameplay::UITutorialController::Instantiate(
        overlayRoot, host.assets,
        {{game.levelsController, game.cameraController, game.layouts}, undoService, project.eventTracker});

private:
    // Runs as the initialiser of hud, so it may use only what is declared above that member, and
    // not hud itself.
    Screens::Hud CreateHud();
    // Needs hud in place, and a finish popup known to popupFactory by the time a level is
    // completed.
    void ConnectHud();
    void BindPopups();
    Screens::UIPopupView& CreateFinishView();
    Screens::UIPopupView& CreateSettingsView();
    Screens::UIPopupView& CreateRateView();
    Screens::UIPopupView& CreateEnterSpecialLevelView();
    Screens::UIPopupView& CreateShopReminderView();
    // Runs as the initialiser of coinsAnimation, before the boosters, the HUD and the
    // subscriptions exist.
    Screens::UIShopCoinsAnimation& CreateCoinsAnimation();
    // Adds to subscriptions, so it can run only once all members are built.
    Screens::UIPopupView& CreateShopView();

    // Declared last and so destroyed first, while the members that the callbacks reach through
    // this still exist. For the same reason nothing called from an initialiser above may add to
    // it.
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::App
