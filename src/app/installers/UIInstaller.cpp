/*
 * Sets up the UI scene on top of the gameplay scene. The constructor connects the HUD, tells the
 * popup factory how to make popups and lends the popup manager to the project's ads, until the
 * destructor withdraws it.
 */
#include "app/installers/UIInstaller.h"

#include "screens/popups/UIAdsFailureView.h"
#include "screens/popups/UIConfirmationView.h"
#include "servicemenu/UIDebugView.h"

namespace Tolva::App {

UIInstaller::UIInstaller(GameInstaller& game, Engine::SceneObject& root) : game(game), root(root) {
    ConnectHud();
    BindPopups();
    project.ads.ReturnFromBackground().SetPopupManager(&popupManager);
    // The debug view exists only in the editor, and is activated after Construct has given it its
    // services.
    if (host.application.isEditor) {
        auto& debugView = ServiceMenu::UIDebugView::Instantiate(overlayRoot);
        debugView.Construct(popupManager, game.specialModeService, project.signals);
        debugView.Object().SetActive(true);
    }
}

// The project's ads hold a raw pointer to popupManager and outlive this scene, so the pointer is
// cleared before the members are destroyed.
UIInstaller::~UIInstaller() {
    project.ads.ReturnFromBackground().SetPopupManager(nullptr);
}

void UIInstaller::BindPopups() {
    using namespace Screens;
    // Binding creates no view. These six popups are made by member functions, while the last two
    // are instantiated directly under popupsRoot when their lambdas run.
    popupFactory.BindCached(UIPopup::Shop, std::bind_front(&UIInstaller::CreateShopView, this));
    popupFactory.BindCached(UIPopup::Finish, std::bind_front(&UIInstaller::CreateFinishView, this));
    popupFactory.BindCached(UIPopup::Settings, std::bind_front(&UIInstaller::CreateSettingsView, this));
    popupFactory.BindCached(UIPopup::RateUs, std::bind_front(&UIInstaller::CreateRateView, this));
    popupFactory.BindCached(UIPopup::EnterSpecialLevel,
                            std::bind_front(&UIInstaller::CreateEnterSpecialLevelView, this));
    popupFactory.BindCached(UIPopup::ShopReminder, std::bind_front(&UIInstaller::CreateShopReminderView, this));
    popupFactory.BindTransient(UIPopup::RewardError,
                               [this]() -> UIPopupView& { return UIAdsFailureView::Instantiate(popupsRoot); });
    popupFactory.BindTransient(UIPopup::Confirmation,
                               [this]() -> UIPopupView& { return UIConfirmationView::Instantiate(popupsRoot); });
}

} // namespace Tolva::App
