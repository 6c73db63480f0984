/*
 * Builds the coin counter and the coin flight as scene objects. The counter hands its parts to the
 * currency handler, and the flight gets BuildCoin as the template from which its pool makes coins.
 */
#include "screens/coins/CoinTemplates.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "screens/coins/UIShopCoinsAnimation.h"
#include "screens/coins/UIShopCurrencyHandler.h"

namespace Tolva::Screens {
namespace {

using namespace Engine::Kit;

// The counter's height, 104, so a flying coin has the size of the counter's own icon. The amount's
// label starts at 104 + 6 = 110, just right of that icon.
constexpr float COIN = COIN_COUNTER_SIZE.y;

Engine::SceneObject& BuildCoin(Engine::SceneObject& parent) {
    Engine::SceneObject& coin = AddIcon(parent, "coin", Sized(COIN, COIN)).Object();
    coin.SetActive(false);
    return coin;
}

} // namespace

UIShopCurrencyHandler& AddCoinCounter(Parent parent, const Engine::Placement& place) {
    Engine::RectTransform& counter = AddNode(parent, "coin-counter", place);
    AddImage(counter, "pill", Fill({.left = 16, .bottom = 9, .top = 9}), Art("pill"), Colors().ink.WithAlpha(0.85f));
    Engine::Text& amount = AddLabel(counter, "amount", Fill({.left = COIN + 6, .right = 26}), "0", {.size = 52});
    Engine::Image& coin = AddIcon(counter, "coin", Left({COIN / 2, 0}, {COIN, COIN}));
    // The destination icon is a child of the animation parent, so its local position also holds
    // for coins placed under that parent.
    return counter.Object().Add<UIShopCurrencyHandler>(UIShopCurrencyHandler::Parts{
        .currencyAmountText = amount,
        .coinsAnimationParent = counter,
        .coinsDestinationPosition = Engine::RectTransform::Of(coin),
    });
}

UIShopCoinsAnimation& BuildCoinsAnimation(Engine::SceneObject& parent, const Engine::AssetFiles& assets) {
    Engine::SceneObject& root = parent.CreateInactiveChild("coin-flight");
    Engine::RectTransform::AddTo(root, AUTO);
    return root.Add<UIShopCoinsAnimation>(
        BuildCoin, assets.ReadJson("tunables/coin_flight.json").get<UIShopCoinsAnimation::Settings>());
}

} // namespace Tolva::Screens
