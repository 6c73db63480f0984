#include "app/installers/UIInstaller.h"
#include "screens/controls/CoinTemplates.h"

namespace Tolva::App {

Screens::UIShopCoinsAnimation& UIInstaller::CreateCoinsAnimation() {
    auto& animation = Screens::BuildCoinsAnimation(popupsRoot, host.assets);
    animation.Construct(game.onDemandRendering, project.soundService, project.feedbackService);
    animation.Object().SetActive(true);
    return animation;
}

} // namespace Tolva::App
