#include "app/installers/UIInstaller.h"
#include "economy/screen/UIShopView.h"
#include "engine/ui/Canvas.h"
#include "screens/coins/CoinTemplates.h"

namespace Tolva::App {
namespace {

/// Puts the other open popups out of sight while the shop is up: the reminder can lead to it over an invitation.
/// By their scale, since each fades its own canvas group.
void CoverOtherPopups(const Screens::UIPopupView& shop) {
    for (const Engine::SceneObject* sibling : shop.Object().Parent()->Children()) {
        if (const auto* popup = sibling->Find<Screens::UIPopupView>(); popup != nullptr && popup != &shop) {
            popup->GetTransform().SetLocalScale(shop.IsVisible() && popup->IsVisible() ? 0.0f : 1.0f);
        }
    }
}

} // namespace

Screens::UIShopCoinsAnimation& UIInstaller::CreateCoinsAnimation() {
    auto& animation = Screens::BuildCoinsAnimation(popupsRoot, host.assets);
    animation.Construct(game.onDemandRendering, project.soundService, project.feedbackService);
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
        game.cameraController.SetShowsBoard(!shop.IsVisible());
        hudLayer.SetAlpha(shop.IsVisible() ? 0 : 1);
        overlayLayer.SetAlpha(hudLayer.Alpha());
        CoverOtherPopups(shop);
    };
    subscriptions += view.OnShow().Subscribe(followShop);
    subscriptions += view.OnHide().Subscribe(followShop);
    return view;
}

} // namespace Tolva::App
