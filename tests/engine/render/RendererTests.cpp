/*
 * Draws small scenes of boxes, billboards, sprites and overlays offscreen and checks the pixels.
 * The fixture sets up a camera, an overlay whose content each test can supply, and one renderer
 * that lives through the whole test. Draw repaints only what has changed and returns whether it
 * drew anything. Tests therefore change the scene step by step and look again, and one of them
 * compares the patched picture with a separate capture after each step.
 */
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <functional>

namespace Tolva::Tests {
namespace {

using namespace Engine;

constexpr int SIDE = 64;
constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

// An overlay that draws whatever the test puts into its function. It draws nothing at first, so
// the fixture can add it for every test.
struct Drawing final : ScreenOverlay {
    int SortingOrder() const override { return 0; }
    void Fill(DrawList& list) override { fill(list); }

    std::function<void(DrawList&)> fill = [](DrawList&) {};
};

std::shared_ptr<const Mesh> Cube() {
    std::vector<MeshVertex> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of the index pick the corner: bit 0 is x, bit 1 is y and bit 2 is z. Corner 5
        // is thus (0.5, -0.5, 0.5). The cube has sides of length one about the origin, so a box's
        // scale is its size.
        const glm::vec3 position = glm::vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f;
        corners.push_back({position, glm::normalize(position)});
    }
    // Two triangles for each face, counterclockwise as seen from outside. A changed order would
    // turn a face inside out.
    const std::uint16_t indices[] = {4, 5, 7, 4, 7, 6, 1, 0, 2, 1, 2, 3, 5, 1, 3, 5, 3, 7,
                                     0, 4, 6, 0, 6, 2, 6, 7, 3, 6, 3, 2, 0, 1, 5, 0, 5, 4};
    return std::make_shared<const Mesh>(std::move(corners), indices);
}

std::shared_ptr<Material> Plain(Color color, Shader shader = Shader::Unlit) {
    return std::make_shared<Material>(Material{.shader = shader, .color = color});
}

/// A small screen on which a world unit is a pixel, with the origin at its bottom left.
class Rendering : public EngineTest {
protected:
    Rendering() { host->screen.SetSize({SIDE, SIDE}); }

    Camera& AddCamera() {
        auto& added = Root().CreateChild("Camera").Add<Camera>();
        // The orthographic size is half the height in view, so from the middle of the screen the
        // camera sees 0 to 64 both ways. It looks down the z axis, where a larger z is nearer.
        added.GetTransform().SetPosition({SIDE / 2, SIDE / 2, 100});
        added.SetOrthographic(true);
        added.SetOrthographicSize(static_cast<float>(SIDE) / 2);
        return added;
    }

    MeshRenderer& AddBox(glm::vec3 centre, glm::vec3 size, std::shared_ptr<Material> material) {
        auto& box = Root().CreateChild("Box").Add<MeshRenderer>(Cube(), std::move(material));
        box.GetTransform().SetPosition(centre);
        box.GetTransform().SetLocalScale(size);
        return box;
    }

    Color32 PixelAt(int x, int y) {
        gpu.renderer.Draw(host->world);
        const Bitmap picture = gpu.renderer.ReadPixels();
        // Turns y, which counts from the bottom here, into a bitmap row. It goes by the picture's
        // own height, because a test may draw at twice the size of the screen.
        return picture.At(x, picture.Height() - 1 - y);
    }

    OffscreenRenderer gpu;
    Camera& camera = AddCamera();
    Drawing& drawing = Root().CreateChild("Drawing").Add<Drawing>();
};

TEST_F(Rendering, NearMeshesHideFarOnesAndACoatFadesOverItsMesh) {
    // The near box covers x from 8 to 24 and the far one from 8 to 40, so 16 lies on both and 32
    // only on the far one. The near box is added first, so the order of adding cannot be what
    // hides the other.
    MeshRenderer& near = AddBox({16, 48, 10}, {16, 16, 1}, Plain({1, 0, 0}));
    AddBox({24, 48, 0}, {32, 16, 1}, Plain({0, 0, 1}));
    EXPECT_EQ(PixelAt(16, 48), RED);
    EXPECT_EQ(PixelAt(32, 48), BLUE);
    EXPECT_EQ(PixelAt(16, 16), BLACK);

    const auto coat = Plain({0, 1, 0});
    // The second material draws the same mesh once more over the first, here with full cover.
    near.SetMaterials({near.SharedMaterial(), coat});
    EXPECT_EQ(PixelAt(16, 48), (Color32{0, 255, 0, 255}));
    // A fifth of the green is 51, and four fifths of the red remain, 204.
    coat->SetFloat("_AlphaColor", 0.2f);
    EXPECT_EQ(PixelAt(16, 48), (Color32{204, 51, 0, 255}));

    // The camera now leaves out the near box's layer, so the far box shows in its place.
    near.Object().SetLayer(Layer::Ui);
    camera.SetLayerMask(MaskOf(Layer::Default));
    EXPECT_EQ(PixelAt(16, 48), BLUE);
}

TEST_F(Rendering, OverlaysAreClippedAndScaledToTheDrawingResolution) {
    drawing.fill = [](DrawList& list) {
        // At double resolution the clip ends at pixel 20 across and 40 up, so (19, 39) is the last
        // pixel inside. The rectangle is larger than the clip both ways.
        list.SetClip(Box2{{0, 0}, {10, 20}});
        list.AddRect({{0, 0}, {40, 40}}, {1, 0, 0});
    };
    host->screen.SetDrawingSize(glm::ivec2(2 * SIDE));
    EXPECT_EQ(PixelAt(19, 39), RED);
    EXPECT_EQ(PixelAt(20, 39), BLACK);
    EXPECT_EQ(PixelAt(19, 40), BLACK);
}

TEST_F(Rendering, WhatMovesUnderAnOpaqueScreenIsNotDrawnUntilAnyOfItShows) {
    MeshRenderer& box = AddBox({16, 16, 0}, {32, 32, 1}, Plain({1, 0, 0}));
    float left = 0;
    drawing.fill = [&](DrawList& list) { list.AddRect({{left, 0}, {SIDE, SIDE}}, {0, 0, 1}); };
    EXPECT_EQ(PixelAt(0, 16), BLUE);

    // The box moves up while the overlay covers the whole screen, so there is nothing to draw.
    box.GetTransform().SetPosition({16, 48, 0});
    EXPECT_FALSE(gpu.renderer.Draw(host->world));

    // Uncovers the two leftmost columns. They have to show the box where it is now and black where
    // it used to be, although the move itself was never drawn.
    left = 2;
    EXPECT_EQ(PixelAt(1, 48), RED);
    EXPECT_EQ(PixelAt(1, 16), BLACK);
    EXPECT_EQ(PixelAt(2, 48), BLUE);
}

TEST_F(Rendering, MaterialsTakeTheColourOutOrSweepALightAcross) {
    const auto material = Plain({}, Shader::Greyscale);
    drawing.fill = [&](DrawList& list) {
        list.SetMaterial(material);
        list.AddRect({{0, 0}, {SIDE, SIDE}}, {1, 0, 0});
    };
    // The rectangle is pure red, so equal red and green mean that the colour has been taken out.
    EXPECT_EQ(PixelAt(32, 32).r, PixelAt(32, 32).g);

    // Changes the material that the overlay already uses, and the next draw has to notice it.
    material->shader = Shader::Shine;
    material->SetFloat("_ShineLocation", 0);
    // At 0 the band of light crosses the middle of the screen and adds green to the red, while x 2
    // lies outside it.
    EXPECT_GT(PixelAt(32, 32).g, 100);
    EXPECT_EQ(PixelAt(2, 32), RED);

    material->SetFloat("_ShineLocation", 1.2f);
    EXPECT_EQ(PixelAt(32, 32), RED);
    material->SetFloat("_ShineLocation", 1.5f);
    EXPECT_FALSE(gpu.renderer.Draw(host->world)) << "a band that is out of sight must not keep the screen busy";
}

TEST_F(Rendering, ARenderTextureShowsItsCamerasLatestPictureUpright) {
    const auto texture = std::make_shared<RenderTexture>(glm::ivec2(SIDE));
    AddCamera().SetTargetTexture(texture);
    // The screen's camera sees no layer at all, so the box can reach the screen only by way of the
    // texture that the second camera fills.
    camera.SetLayerMask(0);
    const auto material = Plain({1, 0, 0});
    AddBox({16, 48, 0}, glm::vec3(16), material);
    drawing.fill = [&](DrawList& list) {
        list.SetTexture(texture);
        list.AddRect({{0, 0}, {SIDE, SIDE}}, {});
    };
    // The box is above the middle, so a texture shown upside down would leave this pixel without
    // it.
    EXPECT_EQ(PixelAt(16, 48), RED);
    // The overlay itself does not change. The new colour has to go into the texture first and from
    // there to the screen.
    material->color = {0, 0, 1};
    EXPECT_EQ(PixelAt(16, 48), BLUE);
}

TEST_F(Rendering, ARenderTextureIsSampledAsItAsks) {
    // Two pixels, red and then not, shown twice across the screen.
    const auto texture = std::make_shared<RenderTexture>(glm::ivec2(2, 1), Sampling{TextureFilter::Nearest, true});
    AddCamera().SetTargetTexture(texture);
    camera.SetLayerMask(0);
    // Covers the left half of the second camera's view, which is the first of the texture's two
    // pixels.
    AddBox({SIDE / 4, SIDE / 2, 0}, {SIDE / 2, SIDE, 1}, Plain({1, 0, 0}));
    drawing.fill = [&](DrawList& list) {
        list.SetTexture(texture);
        // The texture coordinates run to 2 across, so the texture appears twice, 32 pixels wide
        // each time. Red then covers x from 0 to 15 and from 32 to 47. Pixels 15 and 47 touch an
        // edge, where a smooth filter would mix in the neighbour.
        list.AddRect({{0, 0}, {SIDE, SIDE}}, {}, {{0, 0}, {2, 1}});
    };
    for (const int x : {1, SIDE / 4 - 1, SIDE / 2 + 1, 3 * SIDE / 4 - 1}) {
        EXPECT_EQ(PixelAt(x, SIDE / 2), RED) << "at " << x << ", unblended and repeated";
    }
    EXPECT_NE(PixelAt(SIDE / 4 + 1, SIDE / 2), RED);
}

TEST_F(Rendering, DrawingOnlyWhatChangedGivesTheSamePictureAsDrawingEverything) {
    MeshRenderer& box = AddBox({20, 20, 0}, glm::vec3(12), Plain({1, 0.5f, 0}, Shader::Glossy));
    AddBox({30, 24, -20}, glm::vec3(14), Plain({0, 0, 1}));
    auto& sparks = Root().CreateChild("Sparks").Add<BillboardRenderer>(BillboardRenderer::Look{});
    auto atlas = std::make_shared<Texture>(Bitmap({4, 4}, RED));
    auto& sign = Root().CreateChild("Sign").Add<SpriteRenderer>(SpriteRenderer::Look{
        .sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap({1, 1}, BLUE))), .size = {30, 30}});
    Box2 label{{24, 10}, {56, 30}};
    drawing.fill = [&](DrawList& list) {
        list.SetTexture(atlas);
        // Half transparent, so a patch painted over its old self without restoring what lies
        // beneath would come out too dense.
        list.AddRect(label, {1, 1, 1, 0.5f});
    };

    // Each change is made on top of those before it. The first does nothing, so that the untouched
    // scene is compared too. The box is destroyed last because earlier steps still use it.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            box.GetTransform().SetPosition({27.3f, 22, 0});
        },
        [&] {
            box.GetTransform().SetRotation(FromEuler({20, 30, 10}));
        },
        [&] { box.SharedMaterial()->SetFloat("_Metal", 1); },
        [&] {
            sparks.Billboards().push_back({{40, 40, 30}, {9, 5}, 30});
        },
        [&] { sparks.Billboards().clear(); },
        [&] { sign.GetTransform().SetLocalScale(0.5f); },
        [&] {
            // Replaces two pixels inside the texture, which stays the same object. The next step
            // swaps the object itself, and the overlay picks that up because it captures the
            // variable by reference.
            atlas->Update(Bitmap({2, 1}, BLUE), {1, 2});
        },
        [&] {
            atlas = std::make_shared<Texture>(Bitmap({4, 4}, BLUE));
        },
        [&] { label.min.x += 0.6f; },
        [&] {
            camera.GetTransform().SetPosition({30, 30, 100});
        },
        [&] { camera.Effects() = {.hardShadows = true, .fxaa = true}; },
        [&] { label.max.y += 5; },
        [&] { box.Object().Destroy(); },
    };
    std::vector<Color32> previous;
    for (const std::function<void()>& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        EXPECT_TRUE(gpu.renderer.Draw(host->world));
        // Nothing has changed since the draw above, so a second one must find nothing to do.
        EXPECT_FALSE(gpu.renderer.Draw(host->world));
        const std::vector<Color32> patched = gpu.renderer.ReadPixels().ToStraightRgba();
        // Makes sure that the step really altered the picture, since the comparison below would
        // prove little otherwise. The list is empty before the first step, so that one passes as
        // well.
        EXPECT_TRUE(patched != previous);
        EXPECT_TRUE(patched == gpu.Capture(host->world).ToStraightRgba());
        previous = patched;
    }
}

TEST_F(Rendering, EdgesAreSmoothedByOutlinesByFxaaOrByMultisampling) {
    const auto countBlendedPixels = [&] {
        gpu.renderer.Draw(host->world);
        const Bitmap picture = gpu.renderer.ReadPixels();
        // The scene is white on black, so a red value between the two extremes marks a smoothed
        // edge.
        return std::ranges::count_if(picture.Pixels(), [](Color32 pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    MeshRenderer& box = AddBox({32, 32, 0}, glm::vec3(30), Plain({1, 1, 1}));
    box.GetTransform().SetRotation(FromEuler({0, 0, 12}));
    EXPECT_GT(countBlendedPixels(), 60);

    // A billboard has no outline.
    box.GetTransform().SetLocalScale(1);
    box.SharedMaterial()->color = {0, 0, 0};
    Root().CreateChild("Card").Add<BillboardRenderer>(BillboardRenderer::Look{}).Billboards() = {
        {{32, 32, 10}, {30, 30}, 12}};
    // With both other methods off, the tilted card has hard edges and not one mixed pixel.
    EXPECT_EQ(countBlendedPixels(), 0);
    camera.Effects().fxaa = true;
    EXPECT_GT(countBlendedPixels(), 20);
    // Switched off again, so that the counts below are owed to multisampling alone.
    camera.Effects().fxaa = false;
    for (const int samples : {2, 4}) {
        host->screen.SetAntiAliasing(samples);
        EXPECT_GT(countBlendedPixels(), 40);
    }
}

TEST_F(Rendering, HardShadowsFallAwayFromTheLightOnlyWhileTheyAreOn) {
    camera.SetClearColor({1, 0, 0});
    camera.SetLightDirection({-1, 0, 1});
    // The top of the catcher is at z 0. It lets the red background through where it is lit and
    // shows its own blue where a shadow falls.
    AddBox({32, 32, -1}, {SIDE, SIDE, 2}, Plain({0, 0, 1}, Shader::ShadowCatcher));
    MeshRenderer& caster = AddBox({16, 32, 20}, glm::vec3(8), Plain({1, 1, 1}));
    EXPECT_EQ(PixelAt(36, 32), RED);

    camera.Effects().hardShadows = true;
    // The direction points towards the light. From (36, 32, 0), going 20 steps along (-1, 0, 1)
    // leads to (16, 32, 20), the centre of the caster, so this pixel is in its shadow.
    EXPECT_EQ(PixelAt(36, 32), BLUE);
    EXPECT_EQ(PixelAt(56, 32), RED);
    caster.SetEnabled(false);
    EXPECT_EQ(PixelAt(36, 32), RED);
}

TEST_F(Rendering, AmbientOcclusionDarkensAFoldAndLeavesAFlatFaceAlone) {
    // One world unit now fills the 64 pixels of the screen, with x 32 in the middle.
    camera.SetOrthographicSize(0.5f);
    AddBox({32, 32, 0}, {2, 2, 1}, Plain({1, 0, 0}));
    // This box ends at x 32 and rises 0.2 above the first one, which makes a fold down the middle
    // of the screen.
    AddBox({31, 32, 0.2f}, {2, 2, 1}, Plain({0, 0, 1}));
    EXPECT_EQ(PixelAt(33, 32), RED);
    camera.Effects().ambientOcclusion = true;
    // Pixel 33 is on the lower face right beside the fold. Pixel 50 is on the same face, more than
    // a quarter of a unit away, and has to keep its exact colour.
    EXPECT_LT(PixelAt(33, 32).r, 230);
    EXPECT_EQ(PixelAt(50, 32), RED);
}

} // namespace
} // namespace Tolva::Tests
