#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/kit/Kit.h"
#include "screens/coins/CoinTemplates.h"
#include "screens/controls/ControlTemplates.h"
#include "screens/finish/UIFinishView.h"
#include "screens/finish/UIFinishViewAnimation.h"
#include "screens/layout/LayoutTemplates.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

namespace {

constexpr glm::vec2 MAIN_BUTTON{700, 196};
/// From the top of the safe area to the middle of the coin counter, and to a little below it.
constexpr float COUNTER_DROP = 90;
constexpr float COUNTER_BAND = COUNTER_DROP + COIN_COUNTER_SIZE.y / 2 + 20;
/// The title, the reward and the buttons, the lower one of the extra reward's two included.
constexpr glm::vec2 BODY{1000, 1380};
constexpr Color RAYS = Color::Hex(0xFFEAA2);

TextStyle RewardStyle() {
    return {.size = 140, .color = Color::Hex(0xFFE066), .outline = 0.1f, .outlineColor = Color::Hex(0x8A4A06)};
}

} // namespace

UIFinishView& UIFinishView::Instantiate(SceneObject& parent, const Sdk::IAdScreenMetrics& metrics,
                                        const AssetFiles& assets) {
    auto& root = AddView(parent, "Finish");
    AddVeil(root);
    RectTransform& area = AddContentArea(root, metrics);
    // In the middle of the top bar, where the level's title was until the first tap: in a corner it would half cover
    // the shop button, which shows through the veil.
    UIShopCurrencyHandler& counter = AddCoinCounter(area, Top({0, -COUNTER_DROP}, COIN_COUNTER_SIZE));

    // The rest keeps clear of the counter, and as clear of the bottom so that its middle stays the screen's. Where that
    // leaves too little room, it is drawn smaller.
    RectTransform& body = AddShrinkingNode(area, "body", Fill({.bottom = COUNTER_BAND, .top = COUNTER_BAND}), BODY);
    RectTransform& reward = AddNode(AddNode(body, "reward", Center({0, 110}, {440, 320})), "bouncing");
    // The rays stand still, or the whole board behind them would be redrawn for as long as the player looks. They are
    // soft enough to be rasterised at half their size.
    AddIcon(reward, "rays", Sized(480, 480), RAYS).GetTransform().SetLocalScale(2);
    Image& coins = AddIcon(reward, "coins", Fill());
    Text& rewardText = AddLabel(reward, "amount", Center({0, -270}, {700, 180}), {}, RewardStyle());

    AddNode(area, "confetti")
        .Object()
        .Add<ParticleGraphic>(
            std::make_shared<ParticleEffect>(ParticleEffect::Read(assets.ReadJson("ui/confetti.json"), {})));

    RectTransform& heading = AddNode(body, "heading", Center({0, 530}, {816, 208}));
    RectTransform& ribbon = AddNode(heading, "background");
    AddRibbon(ribbon, Fill(), {});
    Text& title = AddLabel(AddNode(heading, "words", Fill({48, 30, 48, 0})), "title", Fill(), Tr("finish.title"),
                           Outlined(88, Tone::Violet));

    RectTransform& buttons = AddNode(AddNode(body, "buttons", Center({0, -420}, MAIN_BUTTON)), "bouncing");
    RectTransform& plain = AddNode(buttons, "default-claim");
    Button& next = AddButton(plain, "next", Fill(), Tone::Green, Tr("finish.next")).button;
    RectTransform& extra = AddNode(buttons, "extra-claim");
    const TextButton claim = AddButton(extra, "claim", Fill(), Tone::Green, {}, {.before = "video", .after = "coin"});
    AddShine(claim.button);
    Button& decline = AddPlainButton(extra, "continue", Center({0, -190}, {520, 144}), Tr("finish.continue"),
                                     Ink(56).Colored(Colors().faint))
                          .button;

    auto& animation = root.Object().Add<UIFinishViewAnimation>(
        UIFinishViewAnimation::Parts{.backgroundImage = ribbon,
                                     .titleText = title,
                                     .rewardRectTransform = reward,
                                     .buttonRectTransform = buttons,
                                     .buttonCanvasGroup = buttons.Object().Add<Engine::CanvasGroup>()});
    return root.Object().Add<UIFinishView>(Parts{.canvasGroup = root,
                                                 .animation = animation,
                                                 .defaultClaimView = plain.Object(),
                                                 .defaultNextButton = next,
                                                 .extraClaimView = extra.Object(),
                                                 .extraClaimButton = claim.button,
                                                 .extraContinueButton = decline,
                                                 .extraRewardText = claim.label,
                                                 .rewardText = rewardText,
                                                 .coinsSpawnPositionTransform = RectTransform::Of(coins),
                                                 .shopCurrencyHandler = counter});
}

} // namespace Tolva::Screens
