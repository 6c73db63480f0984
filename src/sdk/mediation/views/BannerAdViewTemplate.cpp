/*
 * Builds the banner's scene objects, a strip with a centred card of picture, texts and ad mark,
 * and then attaches the view that fits the strip to the screen.
 */
#include "engine/ui/kit/Kit.h"
#include "sdk/OverlayLayers.h"
#include "sdk/mediation/views/BannerAdView.h"

namespace Tolva::Sdk {

using namespace Engine;
using namespace Engine::Kit;

BannerAdView& BannerAdView::Instantiate(World& world, const DemoAd& ad, Color background) {
    Canvas& canvas = AddOverlay(world, "BannerAd", OverlayLayers::BANNER);
    // The band has no height yet; FitToScreen gives it one when the view is enabled.
    Image& strip = AddImage(canvas, "strip", BottomBand(0), nullptr, background);

    // Both x anchors are at the middle, so the card is 1032 wide on any screen, while its height
    // is the strip's less 20.
    const Placement cardPlace{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {1032, -20}};
    Image& card = AddImage(strip, "card", cardPlace, Art("rounded"), ColorsOf(Tone::Cream).top);
    card.SetRaycastTarget(true);
    AddImage(card, "picture", Left({72, 0}, {96, 96}), ad.picture);
    AddLabel(card, "headline", Left({452, 23}, {620, 50}), Tr(ad.headline), Ink(40).Aligned(Align::Start));
    AddLabel(card, "text", Left({572, -25}, {860, 44}), Tr(ad.text), Muted(33).Aligned(Align::Start));

    Image& tag = AddImage(card, "tag", Right({-130, 25}, {212, 42}), Art("pill"), ColorsOf(Tone::Violet).bottom);
    AddLabel(tag, "text", Fill(Padding::Of(16, 0)), Tr("demo_ad.mark"), {.size = 26});

    return canvas.Object().Add<BannerAdView>(Parts{.canvas = canvas, .strip = RectTransform::Of(strip)});
}

} // namespace Tolva::Sdk
