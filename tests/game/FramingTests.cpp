/*
 * Measures where columns, bars, caption and background scenery land on the screen, and checks that
 * they keep clear of one another at several screen sizes. The Framing fixture projects the real
 * meshes through the game's camera and works out the scenery's band from the background's
 * placement. One test builds each distinct field of the shipped levels straight in the view; the
 * others load levels through the game and switch backgrounds. Rectangles and projected points have
 * y growing upward, while the scenery's band is counted from the top, so the code converts with
 * the screen height minus y.
 */
#include "app/installers/UIInstaller.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Svg.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTest.h"
#include "gameplay/BoardText.h"
#include "gameplay/ShippedPools.h"
#include "gameplay/board/ground/BackgroundView.h"
#include "gameplay/board/skins/BoardMeshes.h"
#include "gameplay/board/skins/SkinLoaders.h"
#include "gameplay/levels/flow/LevelModelFactory.h"
#include "support/DrawnLast.h"

#include <limits>
#include <map>
#include <set>

namespace Tolva::Tests {
namespace {

using Engine::Rect;

class Framing : public GameTest {
protected:
    /// The pixels that a column covers when it is full and its top ring is lifted, from the real meshes.
    Rect ColumnOnScreen(const Gameplay::ColumnViewBase& column, int capacity) const {
        const App::GameInstaller& scene = game->Game();
        const Engine::Bounds ring = scene.itemSettings.GetModel()->LocalBounds();
        // Two circles stand in for the whole column: the foot of the stick at height 0, and the
        // upper edge of the ring when it is lifted over a full stack.
        const std::pair<float, float> circles[] = {{0, Gameplay::BoardMeshes::StickBase()->LocalBounds().max.x},
                                                   {scene.columnSettings.TopHeight(capacity) + ring.max.y, ring.max.x}};
        // Starting from the largest value and its negative, the first projected pixel sets both
        // corners.
        glm::vec2 min(std::numeric_limits<float>::max());
        glm::vec2 max = -min;
        for (const auto& [height, radius] : circles) {
            // Four points on each circle, at the ends of its x and z diameters, are enough for a
            // bounding box.
            for (const glm::vec2 side : {glm::vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                const glm::vec3 offset(side.x * radius, height, side.y * radius);
                const glm::vec2 pixel =
                    scene.cameraController.MainCamera().WorldToScreenPoint(column.GetTransform().Position() + offset);
                min = glm::min(min, pixel);
                max = glm::max(max, pixel);
            }
        }
        return Rect::FromCorners(min, max);
    }

    // The room left for columns: the full width, from the top edge of the undo button at the
    // bottom to the lower edge of the menu button at the top.
    Rect BetweenTheBars() const {
        const auto button = [this](std::string_view name) {
            return game->Ui().root.FindChild(name)->Get<Engine::RectTransform>().ScreenRect();
        };
        return Rect::FromCorners({0, button("undo").Max().y}, {game->Host().screen.Width(), button("menu").Min().y});
    }

    struct Scenery {
        /// The band of the screen, in pixels from its top, that the selected background's scenery covers.
        glm::vec2 band;
        /// The picture's scale against the scale at which it covers the screen.
        float share;
        /// The band's height at the covering scale and at the smallest.
        float coveringHeight;
        float smallestHeight;
    };

    Scenery SceneryOnScreen() {
        const std::string selected =
            game->Project().inventory.GetSelected(Core::StorageCategory::Background).value().id;
        auto [loaded, isNew] = pictures.try_emplace(selected);
        if (isNew) {
            loaded->second = Gameplay::SkinLoaders::LoadBackground(Engine::AssetFiles::BesideProgram(),
                                                                   "skins/" + selected + ".json")
                                 ->background;
        }
        const Gameplay::BackgroundTemplate& picture = *loaded->second;
        const glm::vec2 screen = game->Host().screen.Size();
        // The covering scale is the larger of the two ratios, and the spare height is left out
        // because those rows need not be on the screen. For a 540 by 1080 screen and a 1000 by
        // 1600 picture with 100 to spare, it is the larger of 0.54 and 0.72, so 0.72.
        const float cover = std::max(screen.x / picture.picture->Size().x,
                                     screen.y / (picture.picture->Size().y - picture.spareHeight));
        const auto& background = *game->Game().ground.Object().FindInChildren<Gameplay::BackgroundView>();
        const Gameplay::BackgroundView::Placement placed = background.Place(screen);
        const float depth = picture.detail.y - picture.detail.x;
        // The detail holds the scenery's first and last rows in picture pixels. With a top of -50,
        // a scale of 0.5 and rows 400 to 900, the band runs from 150 to 400. The two heights use
        // the covering scale instead of the placed one, so they tell what would fit and not what
        // is shown.
        return {placed.top + picture.detail * placed.scale, placed.scale / cover, depth * cover,
                depth * cover * Gameplay::BackgroundView::SMALLEST_SHARE};
    }

    // Expects each column to lie between the bars, to have its base below the scenery, and to
    // overlap none of the columns placed before it. The number already placed serves as the index
    // of the current view, so the views must be in the same order as the model's columns.
    void ExpectToFit(const Gameplay::ILevelModel& level) {
        const Rect free = BetweenTheBars();
        std::vector<Rect> placed;
        for (const Gameplay::IColumnModel* model : level.Columns()) {
            const Rect column = ColumnOnScreen(*game->Game().gameView.Columns()[placed.size()], model->MaxItemsCount());
            EXPECT_TRUE(free.Contains(column.Min()) && free.Contains(column.Max())) << "column " << placed.size();
            // The edge of the base towards negative z lies highest on the screen, so it is the
            // part that would reach the scenery first.
            const glm::vec3 farEdge = game->Game().gameView.Columns()[placed.size()]->GetTransform().Position() -
                                      glm::vec3(0, 0, Gameplay::BoardMeshes::StickBase()->LocalBounds().max.z);
            const float height = static_cast<float>(game->Host().screen.Height());
            EXPECT_GT(height - game->Game().cameraController.MainCamera().WorldToScreenPoint(farEdge).y,
                      SceneryOnScreen().band.y)
                << "the base of column " << placed.size() << " stands in the scenery";
            // Comparing with the earlier columns alone still covers each pair once.
            for (std::size_t other = 0; other < placed.size(); ++other) {
                EXPECT_TRUE(column.Intersect(placed[other]).IsEmpty()) << "columns " << other << ", " << placed.size();
            }
            placed.push_back(column);
        }
    }

    /// Whether what is drawn last over each of the caption's pixels is one of the picture's rows that lie above its
    /// scenery, so that no scenery and no moving part shows through behind the caption.
    bool IsCaptionOnSky(const Rect& caption) {
        // The background is submitted to a queue of its own, so the list holds neither the caption
        // nor the columns, and the last quad over a pixel is what shows behind them.
        auto& background = *game->Game().ground.Object().FindInChildren<Gameplay::BackgroundView>();
        Engine::DrawQueue queue;
        background.Submit(queue, game->Game().cameraController.MainCamera());
        const Engine::DrawList& drawn = *queue.Lists().at(0).list;
        // Where each of the picture's strips is shown whole: the heights of its top edge and of its bottom edge.
        std::map<const Engine::Texture*, glm::vec2> strips;
        const auto vertices = drawn.Vertices();
        for (const Engine::DrawList::Batch& batch : drawn.Batches()) {
            // A quad takes six indices and four vertices, so dividing by 6 and multiplying by 4
            // turns an index position into a vertex position. A batch that starts at index 12 with
            // 12 indices covers the quads at vertices 8 and 12. This holds only while the vertices
            // are stored in the same order as the indices.
            for (std::size_t quad = batch.firstIndex / 6 * 4; quad < (batch.firstIndex + batch.indexCount) / 6 * 4;
                 quad += 4) {
                const Engine::DrawVertex& from = vertices[quad];
                const Engine::DrawVertex& to = vertices[quad + 2];
                // Vertices 0 and 2 are opposite corners. A difference of 1 in both texture
                // coordinates means that the quad shows its whole texture, which marks a strip of
                // the picture; quads that show only a part are passed over.
                if (glm::abs(to.uv - from.uv) == glm::vec2(1)) {
                    // A v of 0 is the texture's top row, so the corner that has it gives the upper
                    // edge, whichever of the two corners comes first.
                    strips[batch.state.texture.get()] = from.uv.y == 0 ? glm::vec2(from.position.y, to.position.y)
                                                                       : glm::vec2(to.position.y, from.position.y);
                }
            }
        }
        // The picture's top row goes on above it as sky, even where its scenery starts at its top edge.
        float topRowBottom = std::numeric_limits<float>::lowest();
        for (const auto& [texture, edges] : strips) {
            // The lower edge of a strip's first row: a strip from 1000 down to 600 with 400 rows
            // gives 999. The largest of these values belongs to the strip at the picture's top.
            topRowBottom =
                std::max(topRowBottom, edges.x - (edges.x - edges.y) / static_cast<float>(texture->Size().y));
        }
        const float height = static_cast<float>(game->Host().screen.Height());
        // The lower of the two limits counts. Usually that is the scenery's upper edge; if the
        // scenery starts at the very top of the picture, its first row still passes as sky.
        const float skyBottom = std::min(height - SceneryOnScreen().band.x, topRowBottom);
        // Samples every fourth pixel and stays one pixel inside the caption, so rounding at its
        // edges does not decide the result.
        for (float x = caption.Min().x + 1; x < caption.Max().x - 1; x += 4) {
            for (float y = caption.Min().y + 1; y < caption.Max().y - 1; y += 4) {
                const std::optional<Drawn> last = DrawnLast(drawn, {x, y});
                const auto strip = last.has_value() ? strips.find(last->texture) : strips.end();
                // Covers both a pixel that nothing was drawn on and one whose last quad is not a
                // strip, such as a moving part.
                if (strip == strips.end()) {
                    return false;
                }
                const glm::vec2 edges = strip->second;
                // Turns the sampled v into the height at which that row lies when the strip is
                // shown whole. With edges 1000 and 600, a v of 0.25 gives 900. The row is what
                // counts, not the pixel's own height, because a piece of sky may be drawn away
                // from its usual place.
                const float row = edges.x + (edges.y - edges.x) * last->uv.y;
                if (row < skyBottom) {
                    return false;
                }
            }
        }
        return true;
    }

    // Background pictures already read, by id. SceneryOnScreen fills it on first use and runs for
    // each column at each size, so without it the same files would be read again and again.
    std::map<std::string, std::shared_ptr<const Gameplay::BackgroundTemplate>> pictures;
};

TEST_F(Framing, EveryShippedLevelFitsBetweenTheBarsAtEveryAspectWithNoColumnHidingAnother) {
    Launch();
    game->Dismiss();
    App::GameInstaller& scene = game->Game();
    std::set<std::pair<int, std::vector<int>>> fieldsSeen;

    for (const auto& [name, pool] : ShippedPools()) {
        for (const Gameplay::LevelData& data : pool) {
            // The colours make no difference to the field.
            std::vector<int> capacities;
            std::ranges::transform(data.columns, std::back_inserter(capacities), &Gameplay::Column::maxItemsCount);
            // Layout type and capacities together define a field, so a level that repeats both is
            // skipped; it would only measure the same rectangles again.
            if (!fieldsSeen.emplace(data.layoutType, capacities).second) {
                continue;
            }
            // The settings found must carry the id that was asked for, so that no level is
            // measured with another layout.
            ASSERT_EQ(scene.layouts.Layouts().SettingsFor(data.layoutType).layoutId, data.layoutType) << data.id;
            const auto level = ModelOf(data, Gameplay::ExtraColumnCap(data, scene.layouts.Layouts()));
            // The view is filled directly from the model, without the game's own loading, which
            // lets the whole pool pass through one launch.
            scene.gameView.Clear();
            scene.gameView.SetLayout(scene.layouts.Create(*level));
            scene.gameView.CreateColumns(level->LevelDisplayType(), level->Columns());

            // Each field is first seen as it was loaded, at the size that the one before it left.
            for (const glm::ivec2 size : {glm::ivec2(0), {540, 1260}, {540, 960}, {768, 1024}, {1280, 720}}) {
                // A size of 0 keeps the screen as it is and runs no frame, so the field has to fit
                // as soon as its columns exist. Such a pass shows as 0x0 in the trace.
                if (size.x > 0) {
                    game->Host().screen.SetSize(size);
                    game->RunFrame();
                }
                SCOPED_TRACE(fmt::format("{}, layout {}, at {}x{}", data.id, data.layoutType, size.x, size.y));
                ExpectToFit(*level);
            }
            // Emptied while the model still exists, since the columns in the view were made from
            // that model's columns.
            scene.gameView.Clear();
        }
    }
    // Without this the test could pass after checking next to nothing, for example with empty
    // pools.
    EXPECT_GT(fieldsSeen.size(), 30U);
}

/// How high a hovering ring bobs, from its idle clip.
float HoverBob() {
    // Takes the highest point of the position track in the Idle state. Without such a state or
    // track the result is 0, which the caller rejects.
    const Engine::Json states = Engine::AssetFiles::BesideProgram().ReadJson("animations/ring.json").at("states");
    float highest = 0;
    for (const Engine::Json& state : states) {
        if (state.at("name") == "Idle") {
            for (const Engine::Json& track : state.at("clip").at("tracks")) {
                if (track.at("property") == "position") {
                    for (const Engine::Json& key : track.at("keys")) {
                        // The second element of a key is the position, and the second number in
                        // that is the height.
                        highest = std::max(highest, key.at(1).at(1).get<float>());
                    }
                }
            }
        }
    }
    return highest;
}

TEST_F(Framing, EveryBackgroundShowsOnceBigEnoughAndClearOfTheCaptionAndOfEveryLiftedRing) {
    Launch(R"({"ads": {"no_fill": true}})");
    game->Dismiss();
    App::ProjectInstaller& project = game->Project();
    const auto backgrounds = project.storage.GetItems(Core::StorageCategory::Background);
    ASSERT_EQ(backgrounds.size(), 12U);
    const Engine::Bounds ring = game->Game().itemSettings.GetModel()->LocalBounds();
    const float ringTop = ring.max.y + HoverBob();
    // Stops the test if no bob was found, as the rings would then be measured lower than they
    // hover.
    ASSERT_GT(ringTop, ring.max.y);
    // Fields of one row, of two and of three, and the special ones: the tallest and the widest.
    struct Field {
        const char* name;
        bool isSpecial;
        int levelIndex;
    };
    // The ordinary fields come first, because nothing in this loop leaves the special mode once it
    // has been started.
    for (const auto& [name, isSpecial, levelIndex] : {Field{"level 3", false, 2},
                                                      {"level 30", false, 29},
                                                      {"level 121", false, 120},
                                                      {"special, 6 rings high", true, 5},
                                                      {"special, 14 columns", true, 17}}) {
        if (isSpecial) {
            game->Game().specialModeService.Play();
        }
        game->Game().levelsController.LoadLevelWithIndex(levelIndex);
        game->Dismiss();
        for (const glm::ivec2 size : {glm::ivec2(540, 1080), {540, 1260}, {768, 1024}, {1280, 720}}) {
            game->Host().screen.SetSize(size);
            game->RunFrame();
            const float height = static_cast<float>(size.y);
            const Rect caption = game->Ui().root.FindChild("level")->Get<Engine::RectTransform>().ScreenRect();
            const Rect bar = BetweenTheBars();
            // Counted from the top of the screen, like the scenery's band and the lifted ring, so
            // the three can be compared directly.
            const float captionBottom = height - caption.Min().y;
            float liftedRing = height;
            // The far side of the ring's rim stands higher on the screen than its middle.
            for (const Gameplay::ColumnViewBase* column : game->Game().gameView.Columns()) {
                for (const glm::vec2 side :
                     {glm::vec2(ring.max.x, 0), {ring.min.x, 0}, {0, ring.max.z}, {0, ring.min.z}}) {
                    const glm::vec3 rim = column->TopPosition() + glm::vec3(side.x, ringTop, side.y);
                    // Distances are from the top, so the smallest belongs to the highest rim
                    // point. The search starts at the full height, the bottom of the screen.
                    liftedRing = std::min(
                        liftedRing, height - game->Game().cameraController.MainCamera().WorldToScreenPoint(rim).y);
                }
            }
            for (const Core::StorageItem& background : backgrounds) {
                project.inventory.TryAdd(background);
                project.inventory.TrySelect(background);
                game->RunFrame();
                SCOPED_TRACE(fmt::format("{}, {}, at {}x{}", background.id, name, size.x, size.y));
                const Scenery scenery = SceneryOnScreen();
                const Engine::Json shown = game->State().at("background");
                EXPECT_EQ(shown.at("copies"), 1);
                // The share that the game reports must agree with the one worked out here from the
                // placement and the picture's size.
                EXPECT_NEAR(shown.at("share").get<float>(), scenery.share, 1e-4f);
                // The scale has to lie between the smallest share and the covering scale; the
                // factors 0.999 and 1.001 leave room for rounding.
                EXPECT_GE(scenery.share, Gameplay::BackgroundView::SMALLEST_SHARE * 0.999f);
                EXPECT_LE(scenery.share, 1.001f);
                EXPECT_LE(scenery.band.y, liftedRing) << "a lifted ring stands in the scenery";
                // Room is found above before the picture steps back: below the bar, then beside the caption.
                const float besideCaption = liftedRing - captionBottom;
                if (scenery.share < 0.999f) {
                    // A picture may shrink only if its full-size scenery would not fit between
                    // caption and ring. With the caption's bottom at 250 and the ring at 400 there
                    // are 150 pixels: a full height of 140 fails, because it would have fitted,
                    // while 149 passes thanks to the 2 pixels of slack.
                    EXPECT_GT(scenery.coveringHeight, besideCaption - 2) << "shrunk with room to spare";
                }
                // Applies to a picture at full size whose scenery begins above the bar's lower
                // edge. That is accepted only if the scenery is too tall for the space between
                // that edge and the highest lifted ring.
                if (scenery.share > 0.999f && scenery.band.x < height - bar.Max().y - 1) {
                    EXPECT_GT(scenery.coveringHeight, liftedRing - (height - bar.Max().y) - 1)
                        << "behind the buttons with room below the bar";
                }
                // Only a board that leaves no room beside the caption even for the smallest scenery puts the
                // scenery behind the caption, and then only sky lies under the caption.
                if (scenery.band.x < captionBottom - 1) {
                    EXPECT_GT(scenery.smallestHeight, besideCaption - 2) << "the scenery rose past the caption";
                    EXPECT_TRUE(IsCaptionOnSky(caption)) << "the caption stands on the scenery";
                }
            }
        }
    }
}

TEST_F(Framing, TheSkyUnderTheCaptionGoesWithTheCaption) {
    Launch(R"({"ads": {"no_fill": true}})");
    game->Dismiss();
    App::ProjectInstaller& project = game->Project();
    // The lighthouse stands under the caption of a wide screen.
    for (const Core::StorageItem& background : project.storage.GetItems(Core::StorageCategory::Background)) {
        if (background.id == "background_2") {
            project.inventory.TryAdd(background);
            project.inventory.TrySelect(background);
        }
    }
    game->Game().levelsController.LoadLevelWithIndex(2);
    game->Dismiss();
    game->Host().screen.SetSize({1280, 720});
    game->RunFrame();
    const Engine::SceneObject& caption = *game->Ui().root.FindChild("level");
    // Copied while the caption is shown, so that the same pixels can be tested once it is hidden.
    const Rect area = caption.Get<Engine::RectTransform>().ScreenRect();
    ASSERT_TRUE(caption.IsActiveInHierarchy());
    EXPECT_TRUE(IsCaptionOnSky(area));

    // The first tap of a level hides the caption, and the scenery shows whole again.
    game->TapColumn(0);
    game->RunFrame();
    ASSERT_FALSE(caption.IsActiveInHierarchy());
    // The same area must now fail, which shows that the sky was there for the caption's sake and
    // that the check can tell the two cases apart.
    EXPECT_FALSE(IsCaptionOnSky(area)) << "sky where no caption is";
}

} // namespace
} // namespace Tolva::Tests
