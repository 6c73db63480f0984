/*
 * Builds the splash in code: a sky with clouds and, in a container over it, the big cloud, the
 * name and the tagline. The root is created inactive, which leaves time to call `Construct` before
 * the view wakes and starts its animation. The sky and its small clouds stand outside the
 * container, so the smaller scale for tablets does not touch them.
 */
#include "engine/ui/kit/Kit.h"
#include "screens/splash/UISplashView.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

namespace {

constexpr Color SKY = Color::Hex(0x8CC8F8);

RectTransform& AddLetter(Parent name, const char* letter, float x, Tone tone) {
    // The fill lies two fifths of the way from the tone's top colour to its bottom one.
    TextStyle style = Outlined(270, tone).Colored(Lerp(ColorsOf(tone).top, ColorsOf(tone).bottom, 0.4f));
    style.outline = 0.055f;
    return RectTransform::Of(AddLabel(name, letter, Center({x, 0}, {280, 340}), letter, style));
}

} // namespace

UISplashView& UISplashView::Instantiate(SceneObject& parent) {
    SceneObject& root = parent.CreateInactiveChild("Splash");
    const Canvas& canvas = AddCanvas(root, "canvas");
    AddImage(canvas, "sky", Fill(), nullptr, SKY);
    AddIcon(canvas, "cloud", At({0.16f, 0.86f}, {0, 0}, {300, 140}), Color{}.WithAlpha(0.55f));
    AddIcon(canvas, "cloud", At({0.86f, 0.77f}, {0, 0}, {190, 90}), Color{}.WithAlpha(0.4f));
    AddIcon(canvas, "cloud", At({0.76f, 0.14f}, {0, 0}, {340, 160}), Color{}.WithAlpha(0.4f));

    RectTransform& container = AddNode(canvas, "container", Sized(1080, 1200));
    Image& cloud = AddIcon(container, "splash-cloud", Center({0, 130}, {1000, 640}));

    RectTransform& name = AddNode(container, "name", Center({4, 30}, {800, 340}));
    // The order is that in which they pop in. A ring picture takes the second place and is scaled
    // like the letters.
    std::vector<RectTransform*> letters{
        &AddLetter(name, "T", -292, Tone::Violet),
        &RectTransform::Of(AddIcon(name, "splash-ring", Center({-142, -22}, {176, 176}))),
        &AddLetter(name, "l", -6, Tone::Gold), &AddLetter(name, "v", 116, Tone::Green),
        &AddLetter(name, "a", 280, Tone::Blue)};

    // A node of its own holds the place, because the view moves the text to 0 within its parent.
    // Without it the tagline would end at the container's middle, not 300 below.
    RectTransform& taglinePlace = AddNode(container, "tagline", Center({0, -300}, {940, 90}));
    Text& tagline = AddLabel(taglinePlace, "text", Fill(), Tr("splash.tagline"), Outlined(56, Tone::Blue));

    return root.Add<UISplashView>(Parts{.container = container.GetTransform(),
                                        .cloudTransform = cloud.GetTransform(),
                                        .toScaleObjects = std::move(letters),
                                        .textCanvasGroup = tagline.Object().Add<CanvasGroup>(0.0f),
                                        .textRectTransform = RectTransform::Of(tagline)});
}

} // namespace Tolva::Screens
