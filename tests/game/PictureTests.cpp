/*
 * Checks what is drawn: the ground under the selected background, the ring in the skin preview,
 * and frames that redraw just what changed. Wear is the common step of the first two: it selects
 * an item through the inventory, and the scene is expected to follow.
 */
#include "app/installers/GameInstaller.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTest.h"
#include "gameplay/board/ground/BackgroundView.h"
#include "gameplay/board/rings/DefaultItemView.h"

#include <algorithm>
#include <cstdlib>

namespace Tolva::Tests {
namespace {

using Core::StorageCategory;

class Picture : public GameTest {
protected:
    void Wear(StorageCategory category, const std::string& id) {
        App::ProjectInstaller& project = game->Project();
        const auto items = project.storage.GetItems(category);
        // The id must belong to the category, since the result of the search is used directly.
        const Core::StorageItem item = *std::ranges::find(items, id, &Core::StorageItem::id);
        // An item is owned before it is selected; the wait gives the scene time to follow.
        if (!project.inventory.Contains(item)) {
            project.inventory.TryAdd(item);
        }
        project.inventory.TrySelect(item);
        game->Wait(0.2);
    }

    Gameplay::BackgroundView& Background() {
        return *game->Game().ground.Object().FindInChildren<Gameplay::BackgroundView>();
    }
};

TEST_F(Picture, TheGroundShowsTheSelectedBackgroundEvenIfItWasOffWhenThatChanged) {
    Launch();
    game->Dismiss();
    // A handle turns false once its object is destroyed, so it shows whether the view was
    // replaced: background_12 keeps the first one, background_3 does not.
    const Engine::Handle first = Background();
    Wear(StorageCategory::Background, "background_12");
    EXPECT_TRUE(first);
    Wear(StorageCategory::Background, "background_3");
    EXPECT_FALSE(first);

    const Engine::Handle second = Background();
    Engine::SceneObject& ground = game->Game().ground.Object();
    // While inactive the ground misses the change, and has to catch up when it is switched on
    // again.
    ground.SetActive(false);
    Wear(StorageCategory::Background, "background_2");
    ground.SetActive(true);
    EXPECT_FALSE(second);
    EXPECT_NE(ground.FindChild("boat"), nullptr);
}

TEST_F(Picture, ThePreviewKeepsOneRingThatFollowsTheSkinAndStaysOffTheBoard) {
    Launch();
    game->Dismiss();
    Gameplay::SkinPreviewRenderer& preview = game->Game().skinPreviewRenderer;
    const auto ring = [&] { return preview.Object().FindInChildren<Gameplay::DefaultItemView>(); };
    preview.Enable();
    Gameplay::DefaultItemView* first = ring();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game->Game().cameraController.MainCamera().LayerMask() & Engine::MaskOf(first->Object().GetLayer()), 0U);

    preview.Disable();
    EXPECT_EQ(ring(), nullptr);
    EXPECT_FALSE(game->Game().skinPreviewCamera.Object().IsActiveSelf());
    preview.Enable();
    // The same pointer shows that the ring was kept while the preview was off, not built anew.
    EXPECT_EQ(ring(), first);

    const auto& renderer = *first->Object().FindInChildren<Engine::MeshRenderer>();
    const auto plain = renderer.SharedMesh();
    Wear(StorageCategory::Rings, "rings_cog");
    EXPECT_NE(renderer.SharedMesh(), plain);
    EXPECT_EQ(renderer.SharedMesh(), game->Game().itemSettings.GetModel());
}

TEST_F(Picture, FramesThatDrawOnlyWhatChangedLeaveNoTrails) {
    // The rasteriser's fast and general paths round a little differently.
    constexpr int TOLERANCE = 12;
    Launch();
    game->Dismiss();
    Engine::OffscreenRenderer& gpu = game->Gpu();
    // A whole picture first, as the base that the partial draws below build on.
    gpu.Capture(game->Host().world);

    for (const int column : {0, 1}) {
        game->TapColumn(column);
        for (int frame = 0; frame < 6; ++frame) {
            game->Wait(0.15);
            gpu.renderer.Draw(game->Host().world);
        }
        // Read before Capture draws everything afresh; a trail left behind by the partial draws
        // would differ between the two.
        const Engine::Bitmap patched = gpu.renderer.ReadPixels();
        const Engine::Bitmap whole = gpu.Capture(game->Host().world);
        EXPECT_TRUE(std::ranges::equal(patched.Pixels(), whole.Pixels(), [](Engine::Color32 a, Engine::Color32 b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= TOLERANCE;
        }));
    }
}

} // namespace
} // namespace Tolva::Tests
