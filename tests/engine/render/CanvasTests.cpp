/*
 * Draws user interface canvases with an offscreen renderer and checks single pixels or whole
 * pictures of them. One fixture hangs a canvas in the world before a perspective camera, the other
 * lays one over a screen of double density. Each keeps one renderer for the whole test, so a later
 * check also shows that the change made before it was noticed and drawn.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/runtime/Json.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/kit/Kit.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdlib>

namespace Tolva::Tests {
namespace {

using namespace Engine;
using namespace Engine::Kit;

constexpr int SIDE = 256;
constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

/// A canvas that stands in the world, turned and off centre, before a perspective camera.
class WorldCanvas : public EngineTest {
protected:
    WorldCanvas() {
        host->screen.SetSize({SIDE, SIDE});
        camera.GetTransform().SetLocalPosition({0, 0, 10});
        // At this scale the sign's 600 units are 6 in the world, seen from a distance of 10.
        sign.GetTransform().SetLocalScale(0.01f);
        sign.GetTransform().SetLocalRotation(FromEuler({0, 30, 0}));
        sign.Object().Add<Canvas>(RenderMode::World);
    }

    /// What is drawn at a point of the canvas. Only what has changed is drawn anew, as in the game.
    Color32 PixelAt(float x, float y) {
        gpu.renderer.Draw(host->world);
        // Finds the pixel by the canvas's own conversion to the screen, so a picture drawn
        // anywhere else fails the test. Screen points count y from the bottom and the bitmap
        // counts rows from the top: y 0 is row 255.
        const glm::ivec2 pixel = sign.LocalToScreen({x, y});
        return gpu.renderer.ReadPixels().At(pixel.x, SIDE - 1 - pixel.y);
    }

    OffscreenRenderer gpu;
    Camera& camera = Root().CreateChild("camera").Add<Camera>();
    RectTransform& sign = AddNode(Root(), "sign", Center({1, 1}, {600, 600}));
};

TEST_F(WorldCanvas, IsDrawnInOrderWhereItIsTappedAndKeepsToItsMasks) {
    // The board reaches from -200 to 200 both ways and the window from 50 to 150. The view inside
    // the window would cover the whole sign if the mask did not cut it.
    AddImage(sign, "board", Sized(400, 400), nullptr, {1, 0, 0});
    RectTransform& window = AddNode(sign, "window", Center({100, 100}, {100, 100}));
    window.Object().Add<Mask>();
    AddImage(window, "view", Sized(1000, 1000), nullptr, {0, 0, 1});

    EXPECT_EQ(PixelAt(100, 100), BLUE);
    EXPECT_EQ(PixelAt(-100, 100), RED);
    EXPECT_EQ(PixelAt(100, -100), RED);
    // Still on the sign, which ends at -300, but beyond the board, so the background shows.
    EXPECT_EQ(PixelAt(-280, 0), BLACK);
}

TEST_F(WorldCanvas, ShowsASkeletonThatMovesAndTakesAMaterialAsOnePicture) {
    const Json skeleton = ParseJson(R"({
        "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [200, 0]}],
        "animations": {"raise": {"length": 1,
                                 "tracks": [{"target": "arm", "property": "rotation", "keys": [[0, 0], [1, 90]]}]}}})");
    SceneObject& figure = AddNode(sign, "figure").Object();
    auto& animation = figure.Add<SkeletonAnimation>(std::make_shared<Skeleton>(skeleton.get<Skeleton>()));
    AddImage(animation.Bone("hand"), "glove", Sized(100, 100), nullptr, {1, 0, 0});
    // The glove hangs on the hand, 200 units along the arm, and the arm begins at the figure's
    // origin.
    EXPECT_EQ(PixelAt(200, 0), RED);

    animation.Play("raise");
    // Runs a little past the animation's one second, so the arm has reached its last key. A turn
    // by 90 degrees takes the hand from (200, 0) to (0, 200).
    RunSeconds(1.1);
    EXPECT_EQ(PixelAt(200, 0), BLACK);
    EXPECT_EQ(PixelAt(0, 200), RED);

    figure.Add<SkeletonGraphic>().SetMaterial(std::make_shared<Material>(Material{.shader = Shader::Greyscale}));
    const Color32 grey = PixelAt(0, 200);
    // Comparing red with itself accepts any shade of grey. The check against black then rules out
    // a figure that is not drawn at all.
    EXPECT_EQ(grey, (Color32{grey.r, grey.r, grey.r, 255}));
    EXPECT_NE(grey, BLACK);
}

/// A screen canvas on a screen that is drawn at twice its size, as a dense one is.
class ScreenCanvas : public EngineTest {
protected:
    ScreenCanvas() {
        host->screen.SetSize({SIDE, SIDE});
        // The picture becomes 512 pixels wide and high, so the pixel at (SIDE, SIDE) in the tests
        // below is its centre.
        host->screen.SetDrawingSize(glm::ivec2(2 * SIDE));
        group.Object().SetActive(true);
    }

    /// Only what has changed is drawn anew, as in the game.
    Bitmap Picture() {
        gpu.renderer.Draw(host->world);
        return gpu.renderer.ReadPixels();
    }

    /// The largest difference of any channel between `faded` and `whole` made that much transparent over black.
    static int FadedBy(const Bitmap& faded, const Bitmap& whole, float alpha) {
        int most = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                const Color32 is = faded.At(x, y);
                const Color32 was = whole.At(x, y);
                for (const auto channel : {&Color32::r, &Color32::g, &Color32::b}) {
                    // Adding 0.5 before the cast rounds to the nearest value: 255 at half alpha is
                    // expected to be 128.
                    most = std::max(most, std::abs(is.*channel - static_cast<int>(was.*channel * alpha + 0.5f)));
                }
            }
        }
        return most;
    }

    OffscreenRenderer gpu;
    Canvas& canvas = AddCanvas(Root(), "canvas");
    CanvasGroup& group = AddView(canvas, "group");
};

TEST_F(ScreenCanvas, AGroupThatFadesLooksAsItsWholePictureMadeTransparent) {
    // The edges lie at -300.5 and 100.5, off whole units, so that a group drawn by way of its own
    // picture would betray a shift. Both images cover the centre, with the red one in front.
    AddImage(group, "back", Center({-100, 0}, {401, 400}), nullptr, {0, 0, 1});
    CanvasGroup& inner = AddView(group, "inner");
    inner.Object().SetActive(true);
    Image& front = AddImage(inner, "front", Center({100, 33}, {400, 400}), nullptr, {1, 0, 0});
    const Bitmap whole = Picture();
    ASSERT_EQ(whole.At(SIDE, SIDE), RED);

    group.SetAlpha(0.5f);
    EXPECT_LE(FadedBy(Picture(), whole, 0.5f), 1) << "nothing behind shows through, and every edge stays where it was";
    // Were each image faded by itself, a quarter of the blue, about 64, would come through the red
    // here.
    EXPECT_EQ(Picture().At(SIDE, SIDE).b, 0);

    // The image lies in a group within the group, so the change has to get through two levels.
    front.SetColor({0, 1, 0});
    group.SetAlpha(1);
    const Bitmap green = Picture();
    group.SetAlpha(0.5f);
    EXPECT_LE(FadedBy(Picture(), green, 0.5f), 1) << "a change inside reaches the picture";

    // Now only the inner group is faded: half green over full blue gives 128 of each at the
    // centre.
    inner.SetAlpha(0.5f);
    group.SetAlpha(1);
    const Bitmap nested = Picture();
    EXPECT_NEAR(nested.At(SIDE, SIDE).g, 128, 1);
    EXPECT_NEAR(nested.At(SIDE, SIDE).b, 128, 1);
    // Fades a picture that already holds a faded one, so the centre comes to about 32 of each.
    group.SetAlpha(0.25f);
    EXPECT_LE(FadedBy(Picture(), nested, 0.25f), 1);

    // With an alpha of 0 the expected picture is black all over, and no rounding is allowed for.
    group.SetHidden(true);
    EXPECT_EQ(FadedBy(Picture(), whole, 0), 0);
}

} // namespace
} // namespace Tolva::Tests
