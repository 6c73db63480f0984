/*
 * Loads skin files through the host's assets and checks ring meshes, tinted materials, backgrounds
 * and the explosion effect as the engine runs them. Most tests go over a list of skins, screen
 * sizes or named cases, so a trace or message tells which one failed. The Backdrop tests share one
 * view and camera: they set the screen's size or the room, submit the view to a draw queue, and
 * read the quads, texels and colours that come out. The picture is rasterised by a worker, so
 * frames must run between the first draw and one that shows it.
 */
#include "device/performance/PerformanceService.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Svg.h"
#include "engine/render/Texture.h"
#include "gameplay/board/BoardAssets.h"
#include "gameplay/board/ground/BackgroundView.h"
#include "gameplay/board/ground/VfxExplosionPlayer.h"
#include "gameplay/board/skins/MaterialBuilder.h"
#include "gameplay/board/skins/SkinLoaders.h"
#include "support/DrawnLast.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

namespace Tolva::Tests {
namespace {

using namespace Gameplay;
using Skins = EngineTest;

TEST_F(Skins, EveryRingSkinFitsItsSlotAndMarksEachColourDifferently) {
    int skinCount = 0;
    for (const std::string& file : host->assets.List("skins")) {
        if (file.find("rings") == std::string::npos) {
            continue;
        }
        SCOPED_TRACE(file);
        ++skinCount;
        const auto skin = SkinLoaders::LoadRings(host->assets, "skins/" + file);
        EXPECT_EQ(skin->id + ".json", file);

        const Engine::Mesh& mesh = *skin->ringModel;
        const auto [min, max] = mesh.LocalBounds();
        EXPECT_LE(max.x - min.x, 1.2f);
        EXPECT_NEAR(min.y, 0, 0.02f);
        EXPECT_NEAR(max.y, 0.36f, 0.03f);
        ASSERT_GT(mesh.DecalIndexCount(), 0);
        // Decal triangles come first in the mesh, one plane to every three indices. The sum is the
        // dot product of the normal with a direction about 30 degrees above the Z axis, so it is
        // positive for a triangle turned less than 90 degrees away from that direction. The count
        // is asserted first because an empty decal would pass this loop unseen.
        for (const glm::vec4 plane : mesh.Planes().first(static_cast<std::size_t>(mesh.DecalIndexCount() / 3))) {
            EXPECT_GT(plane.y * 0.5f + plane.z * 0.866f, 0) << "the mark must face the player";
        }

        // Marks are compared by their raw pixels, not by texture pointer. Two colours that share a
        // picture fall together in the set and leave it short of 13, which counts the question
        // material too.
        std::set<std::string> marks;
        auto looks = skin->materials;
        looks.push_back(skin->questionMaterial);
        for (const auto& material : looks) {
            const auto pixels = material->decal->Pixels().Pixels();
            marks.emplace(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
        }
        EXPECT_EQ(marks.size(), 13U);
    }
    // Without this count, a renamed folder or a filter that matches nothing would let the loop
    // pass with no skin checked.
    EXPECT_EQ(skinCount, 10);
}

TEST_F(Skins, TheMaterialBuilderTintsOneCopyForEachColour) {
    const auto skin = SkinLoaders::LoadRings(host->assets, "skins/default_rings.json");
    const Engine::Color tint{0, 1, 0};
    MaterialBuilder builder;
    // The palette holds one colour. Id 0 takes it on a copy, leaving the skin's own material as it
    // was, while id 1 lies past the palette's end and keeps the skin's colour. Building id 0 again
    // must give the same object back, even after id 1 was built in between.
    const auto first = builder.SetSettings(skin).SetPalette({tint}).SetColorId(0).Build();
    EXPECT_EQ(first->color, tint);
    EXPECT_NE(skin->GetMaterialFor(0)->color, tint);
    EXPECT_EQ(builder.SetColorId(1).Build()->color, skin->GetMaterialFor(1)->color);
    EXPECT_EQ(builder.SetColorId(0).Build(), first);

    // The skin is changed in place after the builder has used it, so it is handed over again
    // before the next build. The palette is not set again.
    skin->applyColor = false;
    EXPECT_NE(builder.SetSettings(skin).SetColorId(0).Build()->color, tint);
}

TEST_F(Skins, ABackgroundMovesOnlyInTheHighGroup) {
    const auto skin = SkinLoaders::LoadBackground(host->assets, "skins/background_2.json");
    auto& performance = Device::CreatePerformanceService(Root(), host->assets, {}, "");
    using Group = Device::PerformanceGroup;
    for (const Group group : {Group::NotDetermined, Group::Low, Group::High}) {
        // The group is set before the background is created, and every group gets a background of
        // its own. A group that is not yet determined must behave like the low one: only High
        // plays.
        performance.SetCurrentGroup(group);
        Engine::SceneObject& background = CreateBackground(Root(), skin->background, performance);
        RunFrames(2);
        EXPECT_EQ(background.Get<Engine::SkeletonAnimation>().IsPlaying(), group == Group::High);
    }
}

TEST_F(Skins, WhatMovesInTheMiddleOfABackgroundStaysInItsDetailBand) {
    // The middle of the picture is what a phone shows, and where the title stands on the sky above the band.
    constexpr float MIDDLE_HALF_WIDTH = 300;
    constexpr int FRAMES_OF_A_LOOP = 20 * 60;
    auto& performance = Device::CreatePerformanceService(Root(), host->assets, {}, "");
    performance.SetCurrentGroup(Device::PerformanceGroup::High);
    for (const std::string& file : host->assets.List("skins")) {
        if (file.find("background") == std::string::npos) {
            continue;
        }
        const auto skin = SkinLoaders::LoadBackground(host->assets, "skins/" + file)->background;
        // A background without moving parts has nothing to measure.
        if (skin->parts.empty()) {
            continue;
        }
        Engine::SceneObject& background = CreateBackground(Root(), skin, performance);
        auto& skeleton = background.Get<Engine::SkeletonAnimation>();
        // Starts at the largest float so that any part over the middle replaces it. A background
        // whose parts all stay at the sides keeps this value and passes.
        float highest = std::numeric_limits<float>::max();
        std::string highestPart;
        // 1200 frames looked at every tenth, so 120 samples for each background.
        for (int frame = 0; frame < FRAMES_OF_A_LOOP; frame += 10) {
            RunFrames(10);
            // Undoes the placement and scale the view gave the background, so that bones are
            // measured in the picture's own units whatever the screen's size.
            const glm::mat4 toPicture = glm::inverse(background.GetTransform().LocalToWorld());
            for (const BackgroundTemplate::Part& part : skin->parts) {
                const glm::mat4 toUnits = toPicture * skeleton.Bone(part.bone).GetTransform().LocalToWorld();
                // Upright around its centre as it moves: what turns, the windmill's sails or a wheel, is round.
                const glm::vec2 centre(toUnits * glm::vec4(part.offset, 0, 1));
                // The length of the matrix's first column is the bone's scale, which turning does
                // not change. It is used for both axes, so a part of 40 by 40 on a bone scaled 1.5
                // reaches 30 units each way from its centre.
                const glm::vec2 half = part.size / 2.0f * glm::length(glm::vec3(toUnits[0]));
                const glm::vec2 min = centre - half;
                const glm::vec2 max = centre + half;
                // Bones stand in units from the middle of the top edge, with Y up.
                if (max.x > -MIDDLE_HALF_WIDTH && min.x < MIDDLE_HALF_WIDTH && -max.y < highest) {
                    // Y is negated into a distance down from the top edge: a part whose top stands
                    // at -700 gives 700, and the smallest such distance is the highest point
                    // reached.
                    highest = -max.y;
                    highestPart = part.bone;
                }
            }
        }
        EXPECT_GE(highest, skin->detail.x) << file << ": " << highestPart << " rises above the scenery into the sky";
        // Removed before the next skin, or each background would go on running beside those that
        // follow.
        background.Destroy();
    }
}

TEST_F(Skins, EveryBackgroundKeepsItsBottomRowPlain) {
    // Below a picture that has stepped back, its bottom row goes on as ground down to the screen's edge: a mark in that
    // row is drawn out into a pillar beside the board. A gradient changes far less than this over a few units.
    constexpr int STEP = 8;
    constexpr int MOST_CHANGE = 6;
    for (const std::string& file : host->assets.List("skins")) {
        if (file.find("background") == std::string::npos) {
            continue;
        }
        const auto skin = SkinLoaders::LoadBackground(host->assets, "skins/" + file)->background;
        const glm::vec2 size = skin->picture->Size();
        // Takes only the last unit of the picture's height, over its whole width, at one pixel to
        // a unit.
        const Engine::Bitmap row =
            skin->picture->Rasterise({static_cast<int>(size.x), 1}, {0, size.y - 1}, {size.x, 1});
        int marked = -1;
        // Pixels eight apart are compared rather than neighbours, so a soft edge spread over a few
        // pixels still shows its full change. A channel going from 200 to 206 passes and 207 is a
        // mark. The search stops at the first mark, and its column is what the failure reports.
        for (int x = 0; x + STEP < row.Width() && marked < 0; ++x) {
            const Engine::Color32 a = row.At(x, 0);
            const Engine::Color32 b = row.At(x + STEP, 0);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > MOST_CHANGE) {
                marked = x;
            }
        }
        EXPECT_EQ(marked, -1) << file << ": the bottom row is marked there";
    }
}

/// A background of the shipped art, drawn by a camera of its own.
class Backdrop : public EngineTest {
protected:
    const Engine::DrawList& Draw() const { return Draw(view); }
    const Engine::DrawList& Draw(BackgroundView& shown) const {
        Engine::DrawQueue queue;
        // The view must submit at least one list, since at(0) throws when there is none.
        shown.Submit(queue, camera);
        // The list is the view's own, and outlives the queue.
        return *queue.Lists().at(0).list;
    }
    /// Once a worker has rasterised the picture for the screen.
    const Engine::DrawList& DrawRasterised(BackgroundView& shown) {
        // The first draw is what has the picture made for the current screen size, and its list is
        // thrown away. Only after the frames have run does a second draw show the rasterised
        // strips.
        Draw(shown);
        RunFrames(2);
        return Draw(shown);
    }

    /// Throws unless the quads cover the screen, each shows its texels as wide as they are high, and each band of the
    /// picture's rows is shown once.
    void ExpectCoveredUnstretched(const Engine::DrawList& drawn) const {
        const auto vertices = drawn.Vertices();
        glm::vec2 min(std::numeric_limits<float>::max());
        glm::vec2 max = -min;
        std::map<const Engine::Texture*, int> shown;
        for (const Engine::DrawList::Batch& batch : drawn.Batches()) {
            // A quad has six indices and four vertices, so a batch that starts at index 12 starts
            // at vertex 8. Vertices 0 and 2 of a quad are opposite corners, which gives its size
            // whichever way round it is wound.
            const std::size_t first = batch.firstIndex / 6 * 4;
            for (std::size_t quad = first; quad < first + batch.indexCount / 6 * 4; quad += 4) {
                const glm::vec2 onScreen = glm::abs(vertices[quad + 2].position - vertices[quad].position);
                const glm::vec2 texels =
                    glm::abs(vertices[quad + 2].uv - vertices[quad].uv) * glm::vec2(batch.state.texture->Size());
                // Every quad widens the covered area, including the edge pieces that the ratio
                // check below leaves out.
                min = glm::min(min, glm::vec2(glm::min(vertices[quad].position, vertices[quad + 2].position)));
                max = glm::max(max, glm::vec2(glm::max(vertices[quad].position, vertices[quad + 2].position)));
                // Not an edge row or column that goes on, nor the fade into it.
                if (texels.x > 1.5f && texels.y > 0) {
                    // The tolerance is a share of the ratio, so two per cent is allowed for wide
                    // and narrow quads alike.
                    EXPECT_NEAR(onScreen.x / onScreen.y, texels.x / texels.y, 0.02f * texels.x / texels.y);
                    ++shown[batch.state.texture.get()];
                }
            }
        }
        for (const auto& [texture, copies] : shown) {
            EXPECT_EQ(copies, 1) << "a band of the picture repeats";
        }
        EXPECT_LE(min.x, 0);
        EXPECT_LE(min.y, 0);
        EXPECT_GE(max.x, static_cast<float>(host->screen.Width()));
        EXPECT_GE(max.y, static_cast<float>(host->screen.Height()));
    }

    // Members are initialised in the order they are declared: the view needs the skin and the
    // performance service, so both must stand above it.
    const std::shared_ptr<const BackgroundTemplate> skin =
        SkinLoaders::LoadBackground(host->assets, "skins/background_12.json")->background;
    Device::PerformanceService& performance = Device::CreatePerformanceService(Root(), host->assets, {}, "");
    BackgroundView& view = CreateBackground(Root(), skin, performance).Get<BackgroundView>();
    const Engine::Camera& camera = Root().CreateChild("Camera").Add<Engine::Camera>();
};

TEST_F(Backdrop, ShowsItsSketchUnstretchedUntilAWorkerHasDrawnItForTheScreen) {
    for (const glm::ivec2 size : {glm::ivec2(90, 210), {120, 160}, {300, 100}}) {
        // Every new size must begin with the sketch again, because strips made for the previous
        // size do not fit this one. The waiting list belongs to the view, so it is checked before
        // the next draw.
        host->screen.SetSize(size);
        const Engine::DrawList& waiting = Draw();
        ASSERT_EQ(waiting.Batches()[0].state.texture, skin->sketch);
        ExpectCoveredUnstretched(waiting);

        // Drawn, the picture comes in strips as wide as the screen, each shown a texel to a pixel.
        RunFrames(2);
        const Engine::DrawList& drawn = Draw();
        const Engine::Texture& strip = *drawn.Batches()[0].state.texture;
        ASSERT_NE(&strip, skin->sketch.get());
        EXPECT_EQ(strip.Size().x, size.x);
        // The first quad's size in pixels must equal its texture's size, which is what one texel
        // to a pixel means.
        const glm::vec2 onScreen = glm::abs(drawn.Vertices()[2].position - drawn.Vertices()[0].position);
        EXPECT_EQ(glm::ivec2(glm::round(onScreen)), strip.Size());
    }
}

TEST_F(Backdrop, FindsRoomAboveBeforeItStepsBackAndNeverStandsBehindALiftedRing) {
    host->screen.SetSize({540, 1080}); // Covered, a pixel for each of the picture's units.
    const glm::vec2 detail = skin->detail;
    const float depth = detail.y - detail.x;
    const float smallest = BackgroundView::SMALLEST_SHARE;
    struct Case {
        const char* room;
        glm::vec3 edges; // The caption's foot, the bar's and the lifted ring's top, in pixels from the top.
        float scale;
        float from; // Where the scenery may begin.
    };
    // The picture should move before it shrinks. With a tall board the band's foot must rise 60
    // pixels while the scale stays 1, so the top goes to -60 or higher. In the crowded case there
    // is room for only three quarters of the band, so the scale falls to 0.75. With no room at all
    // the scale stops at the smallest share, and a limit of -1080 leaves the start of the scenery
    // practically unchecked.
    for (const auto& [name, edges, scale, from] :
         {Case{"the whole screen", {0, 0, 1080}, 1, 0},
          {"a bar over the sky", {detail.x - 40, detail.x - 20, 1080}, 1, detail.x - 20},
          {"a bar over the scenery", {detail.x, detail.x + 30, 1080}, 1, detail.x + 30},
          {"a tall board", {0, 0, detail.y - 60}, 1, 0},
          {"room beside the caption", {detail.x, detail.x + 40, detail.x + depth + 2}, 1, detail.x},
          {"a crowded screen", {detail.x, detail.x + 40, detail.x + depth * 0.75f + 1}, 0.75f, detail.x},
          {"a screen with no room", {500, 500, 500}, smallest, -1080}}) {
        SCOPED_TRACE(name);
        // The room is given in shares of the screen's height, so the pixel rows are divided by
        // 1080.
        view.SetRoom({.captionBottom = edges.x / 1080, .top = edges.y / 1080, .bottom = edges.z / 1080});
        const BackgroundView::Placement placed = view.Place(host->screen.Size());
        EXPECT_NEAR(placed.scale, scale, 1e-3f);
        EXPECT_NEAR(placed.share, scale, 1e-3f);
        // The band's top and foot in pixels: the picture's top plus the band's rows at the placed
        // scale. The foot may not pass the top of a lifted ring, even in the case with no room.
        EXPECT_GE(placed.top + detail.x * placed.scale, from);
        EXPECT_LE(placed.top + detail.y * placed.scale, edges.z);
        EXPECT_EQ(placed.top, std::round(placed.top)) << "sharp";
        RunFrames(2);
        ExpectCoveredUnstretched(Draw());
    }
    view.SetRoom({});
    EXPECT_EQ(view.Place(host->screen.Size()).top, 0) << "hung from the top edge";
}

TEST_F(Backdrop, GoesOnToEitherSideAsItsPlainRowsWithoutWhatStandsAtItsEdge) {
    // Sky over ground, with a red box against the left edge.
    auto picture = std::make_shared<BackgroundTemplate>();
    picture->picture = std::make_shared<const Engine::Svg>(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120">)"
        R"(<rect x="0" y="0" width="200" height="60" fill="#5DB2FF"/><rect x="0" y="60" width="200" height="60")"
        R"( fill="#7FE05A"/><rect x="0" y="20" width="30" height="20" fill="#F0333F"/></svg>)");
    picture->detail = {10, 50};
    picture->spareHeight = 20;
    // A tenth of the picture's size, and so 20 pixels wide, which keeps it apart from the side
    // textures that are told by their width of 4.
    picture->sketch = std::make_shared<const Engine::Texture>(picture->picture->Rasterise({20, 12}));
    BackgroundView& narrow = CreateBackground(Root(), picture, performance).Get<BackgroundView>();
    host->screen.SetSize({400, 100});
    // No room at all: the smallest picture, 240 pixels wide, between sides of 80.
    narrow.SetRoom({.captionBottom = 0.5f, .top = 0.5f, .bottom = 0.5f});
    const Engine::DrawList& drawn = DrawRasterised(narrow);
    // Covering 400 pixels with 200 units takes a scale of 2. The smallest picture is at 1.2, which
    // is a share of 0.6.
    EXPECT_EQ(narrow.Showing(host->screen.Size()).copies, 1);
    EXPECT_NEAR(narrow.Showing(host->screen.Size()).share, BackgroundView::SMALLEST_SHARE, 1e-4f);

    const auto vertices = drawn.Vertices();
    int sidesSeen = 0;
    for (const Engine::DrawList::Batch& batch : drawn.Batches()) {
        const Engine::Bitmap& pixels = batch.state.texture->Pixels();
        if (pixels.Width() != 4) {
            continue;
        }
        ++sidesSeen;
        // A row through the red box, 30 units down at 1.2 pixels to a unit.
        const Engine::Color32 edge = pixels.At(0, 36);
        const Engine::Color32 beside = pixels.At(1, 36);
        EXPECT_GT(edge.r, 200) << "the fade starts from the picture's own edge";
        EXPECT_LT(beside.r, 150) << "the box is drawn out beside the picture";
        EXPECT_GT(beside.b, 200);
        for (std::size_t quad = batch.firstIndex / 6 * 4; quad < (batch.firstIndex + batch.indexCount) / 6 * 4;
             quad += 4) {
            const float u = vertices[quad].uv.x;
            if (std::min(vertices[quad].position.x, vertices[quad + 2].position.x) <= 0) {
                // Of the four columns, these bounds leave the middle two, away from the edge
                // column that carries the box.
                EXPECT_GT(u, 0.25f) << "the screen's edge shows the picture's edge";
                EXPECT_LT(u, 0.75f);
            }
        }
    }
    // The checks on the sides sit inside a filter, so at least one side must have been found for
    // them to count.
    EXPECT_GT(sidesSeen, 0);
    ExpectCoveredUnstretched(drawn);
}

TEST_F(Backdrop, LaysItsOwnSkyUnderACaptionThatTheSceneryComesUpBehind) {
    // A sky that lightens downwards in bands, over ground, with a red tower in the scenery's band under the caption.
    // At the smallest scale the picture is 360 pixels high, in two strips that meet under the caption.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="600" viewBox="0 0 200 600">)";
    // Fourteen bands of 40 units fill the 560 above the ground, each a little lighter than the one
    // above: the first is 0A28FF and the last CDAAFF. A patch taken from the wrong row therefore
    // shows a wrong colour.
    for (int band = 0; band < 14; ++band) {
        svg += fmt::format(R"(<rect x="0" y="{}" width="200" height="40" fill="#{:02X}{:02X}FF"/>)", band * 40,
                           10 + band * 15, 40 + band * 10);
    }
    svg += R"(<rect x="0" y="560" width="200" height="40" fill="#7FE05A"/>)"
           R"(<rect x="90" y="500" width="20" height="40" fill="#F0333F"/></svg>)";
    auto picture = std::make_shared<BackgroundTemplate>();
    picture->picture = std::make_shared<const Engine::Svg>(svg);
    picture->detail = {500, 540};
    picture->sketch = std::make_shared<const Engine::Texture>(picture->picture->Rasterise({20, 60}));
    BackgroundView& tower = CreateBackground(Root(), picture, performance).Get<BackgroundView>();
    host->screen.SetSize({200, 600});
    // Down from the top: the caption from 306 to 396 pixels, and below it a board whose lifted rings reach 400.
    struct Case {
        const char* room;
        float ringTop;
        bool isPatched;
    };
    for (const auto& [name, ringTop, isPatched] :
         {Case{"room below the caption", 600, false}, {"the scenery behind the caption", 400, true}}) {
        SCOPED_TRACE(name);
        // The caption covers pixels 90 to 110 across. With rings up to 400 only three pixels are
        // left below the bar, so the picture shrinks to 0.6 and the 24-pixel band has to start at
        // 376 or higher, behind the caption.
        tower.SetRoom({.captionBottom = 396.0f / 600,
                       .captionTop = 306.0f / 600,
                       .captionLeft = 0.45f,
                       .captionRight = 0.55f,
                       .top = 397.0f / 600,
                       .bottom = ringTop / 600});
        const Engine::DrawList& drawn = DrawRasterised(tower);
        const BackgroundView::Placement placed = tower.Place(host->screen.Size());
        const float bandTop = placed.top + picture->detail.x * placed.scale;
        ASSERT_EQ(bandTop < 396, isPatched);
        const auto colourAt = [&](float x, float y) {
            // Rows are counted down from the top while drawn positions have Y up, hence 600 - y.
            // Where nothing was drawn the colour is fully transparent, which differs from any sky.
            const std::optional<Drawn> last = DrawnLast(drawn, {x, 600 - y});
            return last.has_value() ? ColourOf(*last) : Engine::Color32{0, 0, 0, 0};
        };
        const auto rgb = [](Engine::Color32 colour) { return glm::ivec3(colour.r, colour.g, colour.b); };
        // Beside the patch, at the picture's left edge, the picture itself shows each row's sky.
        const float beside = (200 - 200 * placed.scale) / 2 + 2;
        std::set<const Engine::Texture*> strips;
        for (float y = 306.5f; y < 396; y += 3) {
            SCOPED_TRACE(fmt::format("{} pixels down", y));
            strips.insert(DrawnLast(drawn, {beside, 600 - y})->texture);
            // Below the scenery's top the patch must go on with the last row of sky. If the band
            // starts at 376, row 390.5 is compared with the sky at 375.5.
            const glm::ivec3 sky = rgb(colourAt(beside, std::min(y, bandTop - 0.5f)));
            // All three points lie under the caption. At scale 0.6 the tower covers 94 to 106, so
            // the middle point is on it and the other two are just beside it.
            for (const float x : {92.5f, 100.5f, 107.5f}) {
                if (isPatched || y < bandTop) {
                    EXPECT_EQ(rgb(colourAt(x, y)), sky) << "at " << x;
                }
            }
        }
        if (isPatched) {
            EXPECT_EQ(strips.size(), 2U) << "the caption does not span two strips";
            // The sky must differ between the patch's top and the band, or one flat colour would
            // pass the comparison above.
            EXPECT_NE(rgb(colourAt(100.5f, 306.5f)), rgb(colourAt(100.5f, bandTop - 0.5f))) << "a plain sky";
        }
    }
}

TEST_F(Skins, AnExplosionPopsItsTargetInAndOutAndStopsWhereItStands) {
    Engine::SceneObject& object = Root().CreateChild("Explosion");
    Engine::Transform& target = object.CreateChild("Target").GetTransform();
    auto& player = object.Add<VfxExplosionPlayer>(
        Engine::ParticleSystem::AddTo(object, LoadEffect(host->assets, "effects/level.json")), target,
        VfxExplosionPlayer::Tunables{.endScale = glm::vec3(2), .delay = 0.2f, .duration = 0.2f});

    player.PlayEffect();
    // The times add up: the target is looked at after 0.15, 0.45 and 0.85 seconds. The first falls
    // within the delay of 0.2, the second after the pop to full scale, and the third after it has
    // gone back to nothing.
    for (const auto& [seconds, scale] : {std::pair{0.15, 0.0f}, {0.3, 2.0f}, {0.4, 0.0f}}) {
        RunSeconds(seconds);
        EXPECT_EQ(target.LocalScale().x, scale);
    }
    player.PlayEffect();
    RunSeconds(0.45);
    // Stopped at 0.45 seconds, while at full scale. A second later the target must still be there,
    // so stopping also cancels the way back to zero.
    player.StopEffect();
    RunSeconds(1);
    EXPECT_EQ(target.LocalScale().x, 2);
}

} // namespace
} // namespace Tolva::Tests
