/*
 * Builds the scene tree of a shop cell and hands its nodes to the view. The cell holds a coloured
 * lip and a card, and the card holds the picture, its frame, the selection border, the lock and
 * the price tag. What depends on the item is left blank here, and UIShopItemView fills it in once
 * it is given data.
 */
#include "economy/screen/UIShopItemView.h"
#include "engine/ui/kit/Kit.h"

namespace Tolva::Economy {

using namespace Engine;
using namespace Engine::Kit;

namespace {

constexpr float PICTURE_ASPECT = 4.0f / 5.0f;
/// The picture's square corners lie this far in, where the rounded frame covers them.
constexpr float PICTURE_INSET = 11;
constexpr float LIP = 10;

constexpr Placement CORNER_MARK = TopRight({-46, -46}, {64, 64});

SceneObject& AddSelection(Parent card) {
    const Color green = ColorsOf(Tone::Green).bottom;
    Image& border = AddImage(card, "selected", Fill(), Art("card-frame"), green);
    AddIcon(AddImage(border, "mark", TopRight({-40, -40}, {76, 76}), Art("circle"), green), "check", Sized(50, 50));
    return border.Object();
}

SceneObject& AddLock(Parent card) {
    Image& plate = AddImage(card, "locked", CORNER_MARK, Art("circle"), Colors().ink.WithAlpha(0.55f));
    AddIcon(plate, "lock", Sized(38, 38));
    return plate.Object();
}

} // namespace

// Works outward from the picture. A width of 200 gives a height of 250, the lip makes it 260, and
// the inset on both sides brings the cell to 222 by 282. This must agree with the margins in
// Instantiate, or the picture will not come out at the width asked for.
glm::vec2 UIShopItemView::SizeFor(float pictureWidth) {
    return glm::vec2(pictureWidth, pictureWidth / PICTURE_ASPECT + LIP) + 2 * PICTURE_INSET;
}

UIShopItemView& UIShopItemView::Instantiate(SceneObject& parent, const Placement& place,
                                            std::shared_ptr<ShopItemClicked> clicked) {
    RectTransform& cell = AddNode(parent, "cell", place);
    AddImage(cell, "lip", BottomBand(96), Art("rounded"), ColorsOf(Tone::Cream).lip);
    RectTransform& card = AddNode(AddNode(cell, "rest", Fill({.bottom = LIP})), "card");
    // The view hangs the loaded icon under this node, so the icon gets the picture's inset.
    Image& tile = AddImage(card, "picture", Fill(Padding::All(PICTURE_INSET)), Art("tile"));
    AddImage(card, "frame", Fill(), Art("card-frame"));
    SceneObject& border = AddSelection(card);
    SceneObject& lock = AddLock(card);

    // No sprite yet: UpdateLabel picks the tag's art by the item's way of unlocking.
    Image& tag = AddImage(card, "price", Bottom({0, 36}, {228, 92}), nullptr);
    RectTransform& row = AddRow(tag, "content", Fill({.left = 16, .bottom = 12, .right = 20}), {.spacing = 14});
    Image& coin = AddIcon(row, "coin", Sized(56, 56));
    Image& video = AddIcon(row, "video", Sized(58, 58));
    Text& amount = AddLabel(row, "amount", AUTO, {}, {});

    // There must be a palette for each unlock type that a cell can show a price for, or
    // UpdateLabel throws.
    Parts parts{
        .colorPalettes = {{Core::ItemUnlockType::BuyInShop, Tone::Gold, 50, Color::Hex(0x6B3A08)},
                          {Core::ItemUnlockType::UnlockByRewarded, Tone::Violet, 48, Color{}},
                          {Core::ItemUnlockType::UnlockedByDefault, Tone::Green, 46, Colors().ink}},
        .button = MakeButton(cell, &card),
        .border = border,
        .content = RectTransform::Of(tile),
        .labelContainer = tag.Object(),
        .labelBackground = tag,
        .labelAmountText = amount,
        .coinsImage = coin.Object(),
        .playAdImage = video.Object(),
        .edgeContainer = lock,
    };
    return cell.Object().Add<UIShopItemView>(std::move(parts), std::move(clicked));
}

} // namespace Tolva::Economy
