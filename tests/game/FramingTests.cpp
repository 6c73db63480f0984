#include "app/installers/UIInstaller.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Svg.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTest.h"
#include "gameplay/BoardText.h"
#include "gameplay/ShippedPools.h"
#include "gameplay/board/skins/BoardMeshes.h"
#include "gameplay/board/skins/SkinLoaders.h"
#include "gameplay/levels/flow/LevelModelFactory.h"

#include <limits>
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
        const std::pair<float, float> circles[] = {{0, Gameplay::BoardMeshes::StickBase()->LocalBounds().max.x},
                                                   {scene.columnSettings.TopHeight(capacity) + ring.max.y, ring.max.x}};
        glm::vec2 min(std::numeric_limits<float>::max());
        glm::vec2 max = -min;
        for (const auto& [height, radius] : circles) {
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

    Rect BetweenTheBars() const {
        const auto button = [this](std::string_view name) {
            return game->Ui().root.FindChild(name)->Get<Engine::RectTransform>().ScreenRect();
        };
        return Rect::FromCorners({0, button("undo").Max().y}, {game->Host().screen.Width(), button("menu").Min().y});
    }

    /// The height on the screen at which the scenery ends, with the background slid up as far as it goes.
    float Horizon() const {
        const float share =
            (scenery->horizon - scenery->spareHeight) / (scenery->picture->Size().y - scenery->spareHeight);
        return static_cast<float>(game->Host().screen.Height()) * (1 - share);
    }

    void ExpectToFit(const Gameplay::ILevelModel& level) const {
        const Rect free = BetweenTheBars();
        std::vector<Rect> placed;
        for (const Gameplay::IColumnModel* model : level.Columns()) {
            const Rect column = ColumnOnScreen(*game->Game().gameView.Columns()[placed.size()], model->MaxItemsCount());
            EXPECT_TRUE(free.Contains(column.Min()) && free.Contains(column.Max())) << "column " << placed.size();
            const glm::vec3 farEdge = game->Game().gameView.Columns()[placed.size()]->GetTransform().Position() -
                                      glm::vec3(0, 0, Gameplay::BoardMeshes::StickBase()->LocalBounds().max.z);
            EXPECT_LT(game->Game().cameraController.MainCamera().WorldToScreenPoint(farEdge).y, Horizon())
                << "the base of column " << placed.size() << " stands in the scenery";
            for (std::size_t other = 0; other < placed.size(); ++other) {
                EXPECT_TRUE(column.Intersect(placed[other]).IsEmpty()) << "columns " << other << ", " << placed.size();
            }
            placed.push_back(column);
        }
    }

    const std::shared_ptr<const Gameplay::BackgroundTemplate> scenery =
        Gameplay::SkinLoaders::LoadBackground(Engine::AssetFiles::BesideProgram(), "skins/background_12.json")
            ->background;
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
            if (!fieldsSeen.emplace(data.layoutType, capacities).second) {
                continue;
            }
            ASSERT_EQ(scene.layouts.Layouts().SettingsFor(data.layoutType).layoutId, data.layoutType) << data.id;
            const auto level = ModelOf(data, Gameplay::ExtraColumnCap(data, scene.layouts.Layouts()));
            scene.gameView.Clear();
            scene.gameView.SetLayout(scene.layouts.Create(*level));
            scene.gameView.CreateColumns(level->LevelDisplayType(), level->Columns());

            // Each field is first seen as it was loaded, at the size that the one before it left.
            for (const glm::ivec2 size : {glm::ivec2(0), {540, 1260}, {540, 960}, {768, 1024}, {1280, 720}}) {
                if (size.x > 0) {
                    game->Host().screen.SetSize(size);
                    game->RunFrame();
                }
                SCOPED_TRACE(fmt::format("{}, layout {}, at {}x{}", data.id, data.layoutType, size.x, size.y));
                ExpectToFit(*level);
            }
            scene.gameView.Clear();
        }
    }
    EXPECT_GT(fieldsSeen.size(), 30U);
}

} // namespace
} // namespace Tolva::Tests
