/*
 * Builds the shop screen out of nodes and components, with no logic of its own beyond layout.
 * Instantiate reads the tunables, has the Add helpers make the parts, then hands references to
 * them to one UIShopView. Siblings are added from back to front, so a later one covers an earlier
 * one. Page cells are not made here: ReadTabSettings returns builder functions that make a page
 * when called. The page cells, the popup's cell and the view share a single ShopItemClicked
 * object.
 */
#include "economy/screen/UIShopAdapter.h"
#include "economy/screen/UIShopCategories.h"
#include "economy/screen/UIShopHintsView.h"
#include "economy/screen/UIShopItemView.h"
#include "economy/screen/UIShopPageScroller.h"
#include "economy/screen/UIShopUnlockedItemPopup.h"
#include "economy/screen/UIShopView.h"
#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "engine/ui/input/PagedScrollView.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/LocalizedText.h"
#include "screens/coins/CoinTemplates.h"
#include "screens/controls/ControlTemplates.h"
#include "screens/controls/UICooldownableButton.h"
#include "screens/controls/UIHaloLightAnimation.h"
#include "screens/layout/LayoutTemplates.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tolva::Economy {

using namespace Engine;
using namespace Engine::Kit;
using Core::StorageCategory;

namespace {

// The sheet stands on the banner, as wide as a phone; a wider window shows more of the background beside it.
constexpr glm::vec2 SHEET{1080, 1180};
// The page area takes 880 of the sheet's 1180 units of height. The rest holds the gap at the top,
// the dots and the free coins button, so a taller page needs a taller sheet or smaller controls.
constexpr glm::vec2 PAGE{1080, 880};
constexpr glm::vec2 PAGE_MARGIN{42, 8};
constexpr glm::vec2 CELL_GAP{26, 40};
constexpr glm::vec2 TAB{476, 124};
constexpr float PREVIEW = 400;
/// How far the sheet's picture runs on below it: behind the banner and off the screen.
constexpr float SHEET_OVERHANG = 480;

constexpr const char* FREE_COINS_COOLDOWN_KEY = "free_coins_cooldown";

// One row describes one tab. The category ties the tab's button to the pages that ReadTabSettings
// reads for it, and titleKey is a localization key, not text to show.
struct TabLook {
    StorageCategory category;
    const char* name;
    const char* icon;
    const char* titleKey;
};

// The order here is the order of both the tab buttons and the tab settings. A new row also needs a
// list of pages in the tunables, under the name that ToString gives its category.
constexpr TabLook TABS[] = {
    {StorageCategory::Background, "tab-backgrounds", "landscape", "shop.tab.backgrounds"},
    {StorageCategory::Rings, "tab-rings", "ring", "shop.tab.rings"},
};

/// The ring hovers over its shadow, just above the tabs, and leaves the background's scenery in view.
RawImage& AddPreview(Parent sheet) {
    Image& shadow = AddIcon(sheet, "circle", Top({0, TAB.y + 34}, {240, 40}), Colors().ink.WithAlpha(0.14f));
    // With its aspect released, the round icon is squashed into a flat ellipse of 240 by 40.
    shadow.SetPreserveAspect(false);
    return AddNode(sheet, "preview", Top({0, TAB.y + 170}, {PREVIEW, PREVIEW})).Object().Add<RawImage>();
}

// The button sits on the outer node and the visible parts on the container inside it. The
// component gets references to these parts, with one set of colours and font size for the active
// state and one for the disabled state.
UIShopCategoryView& AddTab(Parent bar, const TabLook& look) {
    RectTransform& tab = AddNode(bar, look.name, Sized(TAB.x, TAB.y));
    RectTransform& container = AddNode(tab, "container");
    // It reaches down behind the sheet, which hides its lower corners.
    Image& background = AddImage(container, "background", Fill({.bottom = -48}), Art("rounded"));
    Image& shadow = AddImage(container, "shadow", BottomBand(38), nullptr, Colors().ink.WithAlpha(0.08f));
    RectTransform& row = AddRow(container, "content", Fill({.left = 24, .bottom = 10, .right = 24}), {.spacing = 16});
    Image& icon = AddIcon(row, look.icon, Sized(60, 60));
    Text& title = AddLabel(row, "title", AUTO, Tr(look.titleKey), Ink());

    return tab.Object().Add<UIShopCategoryView>(UIShopCategoryView::Parts{
        .category = look.category,
        .button = MakeButton(tab),
        .container = container.GetTransform(),
        .background = background,
        .title = title,
        .icon = icon,
        .shadowObject = shadow.Object(),
        .activeMainColor = Colors().ink,
        .disabledMainColor = Color::Hex(0x7A5C4A),
        .activeBackgroundColor = ColorsOf(Tone::Cream).top,
        .disabledBackgroundColor = ColorsOf(Tone::Cream).lip,
        .activeFontSize = 52,
        .disabledFontSize = 50,
    });
}

UIShopCategories& AddTabBar(Parent sheet) {
    // Positions count from the sheet's top edge to the centre of the bar. Half of 124 is 62, so
    // the bar stands exactly on the edge and spans 0 to 124 above it.
    RectTransform& bar = AddRow(sheet, "tabs", Top({0, TAB.y / 2}, {SHEET.x, TAB.y}));
    std::vector<UIShopCategoryView*> tabs;
    for (const TabLook& look : TABS) {
        tabs.push_back(&AddTab(bar, look));
    }
    return bar.Object().Add<UIShopCategories>(std::move(tabs));
}

/// A grid of the largest cells that fit.
PageSettings PageLayout(glm::ivec2 grid, const std::shared_ptr<ShopItemClicked>& itemClicked) {
    // A row of n cells has n - 1 gaps, so one gap is added to the space before dividing and taken
    // off each share. For 3 columns and 2 rows that is (1080 - 84 + 26) / 3 - 26, about 314.7
    // wide, and (880 - 16 + 40) / 2 - 40 = 412 high. Columns and rows must be above zero, as they
    // are divisors.
    const glm::vec2 room = (PAGE - 2.0f * PAGE_MARGIN + CELL_GAP) / glm::vec2(grid) - CELL_GAP;
    // This counts on SizeFor growing linearly with its argument. The size at 0 is the fixed frame,
    // and the step from 0 to 1 is the growth per unit. Solving for the argument on each axis and
    // taking the smaller result gives a cell that fits both ways.
    const glm::vec2 frame = UIShopItemView::SizeFor(0);
    const glm::vec2 widths = (room - frame) / (UIShopItemView::SizeFor(1) - frame);
    const glm::vec2 cell = UIShopItemView::SizeFor(std::min(widths.x, widths.y));

    // The builder runs after this function has returned, so it captures by value. That includes a
    // copy of the shared pointer, which keeps the click event alive as long as the builder exists.
    const auto build = [=](SceneObject& parent) -> UIShopPageView& {
        const GridOptions options{
            .columns = grid.x, .cellSize = cell, .spacing = CELL_GAP, .padding = {.top = PAGE_MARGIN.y}};
        SceneObject& page = AddGrid(parent, "cells", Fill(), options).Object();
        std::vector<UIShopItemView*> cells;
        for (int i = 0; i < grid.x * grid.y; ++i) {
            cells.push_back(&UIShopItemView::Instantiate(page, Sized(cell.x, cell.y), itemClicked));
        }
        return page.Add<UIShopPageView>(std::move(cells));
    };
    return {build, grid.x * grid.y};
}

// Gives one TabSettings for each row of TABS, with one entry for each page object in the tunables.
// Pages of one tab may therefore have different grids.
std::vector<TabSettings> ReadTabSettings(const Json& tabs, const std::shared_ptr<ShopItemClicked>& itemClicked) {
    std::vector<TabSettings> settings;
    for (const TabLook& look : TABS) {
        // The reference holds only until the next emplace_back, which may move the elements, so it
        // must not be kept past this turn of the loop.
        TabSettings& tab = settings.emplace_back();
        tab.tabCategory = look.category;
        for (const Json& page : tabs.at(std::string(ToString(look.category)))) {
            tab.pageSettings.push_back(PageLayout({ToInt(page.at("columns")), ToInt(page.at("rows"))}, itemClicked));
        }
    }
    return settings;
}

// The image starts without a sprite. The scroller item receives both pictures, the lit one and the
// plain one.
UIShopPageScrollerItem& AddDot(SceneObject& row) {
    Image& dot = AddImage(row, "dot", Sized(26, 26), nullptr);
    return dot.Object().Add<UIShopPageScrollerItem>(dot, Art("dot-on", Tone::Violet), Art("dot-off"));
}

UIShopAdapter& AddPagesWithDots(Parent sheet) {
    // The centre lies 40 + 880 / 2 = 480 below the sheet's top, so the pages span 40 to 920.
    // AddToast uses the same offset to centre its pill on them.
    PagedScrollView& pages = AddPages(sheet, "pages", Top({0, -40 - PAGE.y / 2}, PAGE));
    // The dots are the scrollbar, so a tap beside the marked one turns the page.
    SceneObject& dots = AddRow(sheet, "dots", Bottom({0, 240}, {240, 72}), {.spacing = 18}).Object();
    auto& scrollbar = dots.Add<Scrollbar>();
    pages.SetScrollbar(scrollbar);
    // AddDot is passed as a function and not called here, so the row has no dots until the
    // scroller makes them.
    auto& scroller = dots.Add<UIShopPageScroller>(
        UIShopPageScroller::Parts{.content = dots, .pageScrollerItemPrefab = AddDot, .scrollbar = scrollbar});
    return pages.Object().Add<UIShopAdapter>(pages, scroller);
}

// Carries the two parts of the button that Instantiate still needs: the button itself for the
// view, and the text whose amount can be bound only once the view exists.
struct FreeCoins {
    Screens::UICooldownableButton& button;
    LocalizedText& amount;
};

FreeCoins AddFreeCoins(Parent sheet) {
    const ButtonLook look = AddButtonLook(sheet, "free-coins", Bottom({0, 118}, {520, 152}), Tone::Green);
    const Caption offer = AddCaption(look, Tone::Green, Tr("shop.free_coins"), {.before = "video", .after = "coin"});
    // The countdown shares the button's face with the offer. The offer's row is listed in
    // contentToHide so that the two need not overlap. The clock is a child of the countdown and so
    // belongs to it, not to the offer.
    Text& countdown = AddLabel(look.face, "countdown", Center({44, 0}, {200, 100}), {}, Outlined(60, Tone::Green));
    AddIcon(countdown, "clock", Left({-46, 0}, {72, 72}));

    auto& button = MakeButton<Screens::UICooldownableButton>(
        look.rect, Screens::UICooldownableButton::Parts{
                       .face = &look.face,
                       .canvasGroup = look.rect.Object().Add<CanvasGroup>(0.75f),
                       .identifier = FREE_COINS_COOLDOWN_KEY,
                       .contentToHide = {&offer.row.Object()},
                       .cooldownText = countdown,
                   });
    return {button, offer.label.Object().Get<LocalizedText>()};
}

UIShopHintsView& AddToast(Parent sheet) {
    RectTransform& hints = AddNode(sheet, "hints");
    // The zero width is only a start: the row layout below fits the pill's width to the coin, the
    // text and the padding.
    Image& pill = AddImage(hints, "toast", Top({0, -40 - PAGE.y / 2}, {0, 128}), Art("pill"), Colors().ink);
    SceneObject& container = pill.Object();
    container.Add<LinearLayout>(LinearLayout::Direction::Row,
                                LinearOptions{.spacing = 24, .padding = {36, 0, 56, 0}, .fitsWidth = true});
    AddIcon(container, "coin", Sized(72, 72));
    Text& text = AddLabel(container, "text", AUTO, {}, {.size = 52});
    auto& view = container.Add<Screens::UIView>(container.Add<CanvasGroup>());
    // The toast starts hidden. The hints component goes on the outer node, not on the pill that
    // this call hides.
    view.Hide();
    return hints.Object().Add<UIShopHintsView>(UIShopHintsView::Parts{container, view, text});
}

UIShopUnlockedItemPopup& AddUnlockedPopup(Parent shop, const std::shared_ptr<ShopItemClicked>& itemClicked) {
    CanvasGroup& root = AddView(shop, "unlocked");
    AddVeil(root);
    Screens::UIHaloLightAnimation& halo = Screens::AddHalo(root, Center({0, 40}, {520, 520}), false);
    // Scaled by 2.5, the 520 unit halo appears 1300 units wide.
    halo.GetTransform().SetLocalScale(2.5f); // Rasterising soft light at full size would stall a frame.
    AddRibbon(root, Center({0, 560}, {800, 190}), Tr("shop.unlocked.title"));
    // The cell shares the halo's centre and is added after it, so the light shines from behind the
    // item.
    UIShopItemView& cell =
        UIShopItemView::Instantiate(root.Object(), Center({0, 40}, UIShopItemView::SizeFor(440)), itemClicked);
    Button& apply =
        AddButton(root, "apply", Center({0, -480}, {560, 170}), Tone::Green, Tr("shop.unlocked.apply")).button;
    return root.Object().Add<UIShopUnlockedItemPopup>(UIShopUnlockedItemPopup::Parts{
        .canvasGroup = root, .haloLightAnimation = halo, .itemView = cell, .applyButton = apply});
}

} // namespace

UIShopView& UIShopView::Instantiate(SceneObject& parent, const AssetFiles& assets,
                                    const Sdk::IAdScreenMetrics& metrics) {
    const Json config = assets.ReadJson("tunables/shop.json");
    const auto itemClicked = std::make_shared<ShopItemClicked>();

    auto& root = AddView(parent, "Shop");
    // Fully transparent, yet it receives touches, so a tap that misses the controls stops here. It
    // must stay the first child, or it would cover them.
    AddImage(root, "tap-guard", Fill(), nullptr, Color{}.WithAlpha(0)).SetRaycastTarget(true);
    RectTransform& area = Screens::AddContentArea(root, metrics);

    RectTransform& sheet = AddNode(area, "sheet", Bottom({0, SHEET.y / 2}, SHEET));
    RawImage& preview = AddPreview(sheet);
    UIShopCategories& tabBar = AddTabBar(sheet);
    // Added after the tabs to hide their lower ends, and before the pages, dots and button, which
    // must appear on top of it.
    AddPanel(sheet, "panel", Fill({.bottom = -SHEET_OVERHANG}));
    UIShopAdapter& adapter = AddPagesWithDots(sheet);
    const FreeCoins freeCoins = AddFreeCoins(sheet);
    UIShopHintsView& toast = AddToast(sheet);

    Button& close = AddIconButton(area, "close", TopRight({-100, -140}, {120, 132}), Tone::Red, "close");
    auto& counter = Screens::AddCoinCounter(area, TopLeft({184, -136}, Screens::COIN_COUNTER_SIZE));

    // The popup is created while this list is evaluated, which C++ does from top to bottom. By
    // then the content area exists, so the popup becomes a later child of the root and covers the
    // sheet, the close button and the counter.
    auto& view = root.Object().Add<UIShopView>(Parts{
        .canvasGroup = root,
        .shopAdapter = adapter,
        .previewImage = preview,
        .closeButton = close,
        .coinSpawnPositionTransform = RectTransform::Of(freeCoins.button),
        .hintShowTime = config.at("hintShowTime").get<float>(),
        .earnCurrencyButton = freeCoins.button,
        .localizeStringEvents = {&freeCoins.amount},
        .shopCategories = tabBar,
        .hintsView = toast,
        .shopCurrencyHandler = counter,
        .unlockedItemPopup = AddUnlockedPopup(root, itemClicked),
        .tabSettings = ReadTabSettings(config.at("tabs"), itemClicked),
        .itemClicked = itemClicked,
    });
    // Bound last because the function reads the reward from the finished view, which it holds by
    // reference. The format drops the decimals, so 250.0 reads as 250.
    freeCoins.amount.SetArgument([&view] { return fmt::format("{:.0f}", view.EarnCoinsReward()); });
    return view;
}

} // namespace Tolva::Economy
