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
#include "support/EngineTest.h"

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
        for (const glm::vec4 plane : mesh.Planes().first(static_cast<std::size_t>(mesh.DecalIndexCount() / 3))) {
            EXPECT_GT(plane.y * 0.5f + plane.z * 0.866f, 0) << "the mark must face the player";
        }

        std::set<std::string> marks;
        auto looks = skin->materials;
        looks.push_back(skin->questionMaterial);
        for (const auto& material : looks) {
            const auto pixels = material->decal->Pixels().Pixels();
            marks.emplace(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
        }
        EXPECT_EQ(marks.size(), 13U);
    }
    EXPECT_EQ(skinCount, 10);
}

TEST_F(Skins, TheMaterialBuilderTintsOneCopyForEachColour) {
    const auto skin = SkinLoaders::LoadRings(host->assets, "skins/default_rings.json");
    const Engine::Color tint{0, 1, 0};
    MaterialBuilder builder;
    const auto first = builder.SetSettings(skin).SetPalette({tint}).SetColorId(0).Build();
    EXPECT_EQ(first->color, tint);
    EXPECT_NE(skin->GetMaterialFor(0)->color, tint);
    EXPECT_EQ(builder.SetColorId(1).Build()->color, skin->GetMaterialFor(1)->color);
    EXPECT_EQ(builder.SetColorId(0).Build(), first);

    skin->applyColor = false;
    EXPECT_NE(builder.SetSettings(skin).SetColorId(0).Build()->color, tint);
}

TEST_F(Skins, ABackgroundMovesOnlyInTheHighGroup) {
    const auto skin = SkinLoaders::LoadBackground(host->assets, "skins/background_2.json");
    auto& performance = Device::CreatePerformanceService(Root(), host->assets, {}, "");
    using Group = Device::PerformanceGroup;
    for (const Group group : {Group::NotDetermined, Group::Low, Group::High}) {
        performance.SetCurrentGroup(group);
        Engine::SceneObject& background = CreateBackground(Root(), skin->background, performance);
        RunFrames(2);
        EXPECT_EQ(background.Get<Engine::SkeletonAnimation>().IsPlaying(), group == Group::High);
    }
}

TEST_F(Skins, ABackgroundShowsItsSketchUnstretchedUntilAWorkerHasDrawnItForTheScreen) {
    const auto skin = SkinLoaders::LoadBackground(host->assets, "skins/background_12.json");
    auto& performance = Device::CreatePerformanceService(Root(), host->assets, {}, "");
    auto& view = CreateBackground(Root(), skin->background, performance).Get<BackgroundView>();
    const auto& camera = Root().CreateChild("Camera").Add<Engine::Camera>();
    const auto draw = [&]() -> const Engine::DrawList& {
        Engine::DrawQueue queue;
        view.Submit(queue, camera);
        return *queue.Lists().at(0).list;
    };

    for (const glm::ivec2 size : {glm::ivec2(90, 210), {120, 160}, {300, 100}}) {
        host->screen.SetSize(size);
        const Engine::DrawList& waiting = draw();
        const Engine::Texture& sketch = *skin->background->sketch;
        ASSERT_EQ(waiting.Batches()[0].state.texture.get(), &sketch);
        const glm::vec2 shown =
            glm::abs(waiting.Vertices()[2].uv - waiting.Vertices()[0].uv) * glm::vec2(sketch.Size());
        EXPECT_NEAR(shown.x / shown.y, host->screen.Aspect(), 0.01f);

        // Drawn, the picture comes in strips as wide as the screen, each shown a texel to a pixel.
        RunFrames(2);
        const Engine::DrawList& drawn = draw();
        const Engine::Texture& strip = *drawn.Batches()[0].state.texture;
        ASSERT_NE(&strip, &sketch);
        EXPECT_EQ(strip.Size().x, size.x);
        const glm::vec2 onScreen = glm::abs(drawn.Vertices()[2].position - drawn.Vertices()[0].position);
        EXPECT_EQ(glm::ivec2(glm::round(onScreen)), strip.Size());
    }
}

TEST_F(Skins, ABackgroundSlidesUpForATallBoardButNeverPastItsFoot) {
    const auto skin = SkinLoaders::LoadBackground(host->assets, "skins/background_12.json");
    auto& performance = Device::CreatePerformanceService(Root(), host->assets, {}, "");
    auto& view = CreateBackground(Root(), skin->background, performance).Get<BackgroundView>();
    const auto& camera = Root().CreateChild("Camera").Add<Engine::Camera>();
    host->screen.SetSize({540, 1080}); // A pixel for each of the picture's units; its horizon is at 315.

    for (const auto& [lowestHorizon, slide] : {std::pair{0.5f, 0}, {0.25f, 45}, {0.0f, 100}}) {
        view.SetLowestHorizon(lowestHorizon);
        Engine::DrawQueue queue;
        view.Submit(queue, camera);
        const auto corners = queue.Lists().at(0).list->Vertices();
        EXPECT_NEAR(std::min(corners[0].uv.y, corners[2].uv.y) * skin->background->picture->Size().y, slide, 1);
    }
}

TEST_F(Skins, AnExplosionPopsItsTargetInAndOutAndStopsWhereItStands) {
    Engine::SceneObject& object = Root().CreateChild("Explosion");
    Engine::Transform& target = object.CreateChild("Target").GetTransform();
    auto& player = object.Add<VfxExplosionPlayer>(
        Engine::ParticleSystem::AddTo(object, LoadEffect(host->assets, "effects/level.json")), target,
        VfxExplosionPlayer::Tunables{.endScale = glm::vec3(2), .delay = 0.2f, .duration = 0.2f});

    player.PlayEffect();
    for (const auto& [seconds, scale] : {std::pair{0.15, 0.0f}, {0.3, 2.0f}, {0.4, 0.0f}}) {
        RunSeconds(seconds);
        EXPECT_EQ(target.LocalScale().x, scale);
    }
    player.PlayEffect();
    RunSeconds(0.45);
    player.StopEffect();
    RunSeconds(1);
    EXPECT_EQ(target.LocalScale().x, 2);
}

} // namespace
} // namespace Tolva::Tests
