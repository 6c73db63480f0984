/*
 * Builds the coins animation and the shop popup. The animation is made first, as a member
 * initialiser of UIInstaller, and is then passed to the shop. CreateShopView also hooks the shop's
 * show and hide events, so that the board, the HUD and the overlay vanish while the shop is open
 * and return afterwards.
 */
#include "app/installers/UIInstaller.h"
#include "economy/screen/UIShopView.h"
#include "engine/ui/Canvas.h"
#include "screens/coins/CoinTemplates.h"

namespace Tolva::App {

// Uses only the popups root, the host, the game and the project, which are all set before
// coinsAnimation is.
Screens::UIShopCoinsAnimation& UIInstaller::CreateCoinsAnimation() {
    auto& animation = Screens::BuildCoinsAnimation(popupsRoot, host.assets);
    animation.Construct(game.onDemandRendering, project.soundService, project.feedbackService);
    // Activated after Construct, so that the animation has its services by then.
    animation.Object().SetActive(true);
    return animation;
}

Screens::UIPopupView& UIInstaller::CreateShopView() {
    auto& view = Economy::UIShopView::Instantiate(popupsRoot, host.assets, project.adScreenMetrics);
    view.Construct({.storageService = project.storage,
                    .shopService = shopService,
                    .skinPreviewRenderer = game.skinPreviewRenderer,
                    .adsPresenter = adsPresenter,
                    .remoteConfig = project.remoteConfig,
                    .assetProvider = project.assetProvider,
                    .soundService = project.soundService,
                    .feedbackService = project.feedbackService,
                    .levelsController = game.levelsController,
                    .analyticsTracker = project.eventTracker,
                    .crashReporting = project.crashReporting,
                    .localization = host.localization,
                    .store = host.store,
                    .coinsAnimation = coinsAnimation});

    // The shop stands on the live background, so all that would show between the two is put away meanwhile.
    const auto followShop = [this, &hudLayer = gameRoot.Add<Engine::CanvasGroup>(),
                             &overlayLayer = overlayRoot.Add<Engine::CanvasGroup>()](const Screens::UIPopupView& shop) {
        // With the shop visible the board is off and both alphas are 0; with it hidden the board
        // is on and both are 1.
        game.cameraController.SetShowsBoard(!shop.IsVisible());
        hudLayer.SetAlpha(shop.IsVisible() ? 0 : 1);
        // Copied from the HUD layer, so the two can't differ.
        overlayLayer.SetAlpha(hudLayer.Alpha());
    };
    // One handler serves both events and asks the view for its state, so IsVisible must already
    // have its new value when either is raised.
    subscriptions += view.OnShow().Subscribe(followShop);
    subscriptions += view.OnHide().Subscribe(followShop);
    return view;
}

} // namespace Tolva::App
