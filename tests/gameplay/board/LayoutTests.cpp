/*
 * Checks where the columns of a board are placed. The first test gives a horizontal layout its
 * settings directly; the next two go through GameFieldLayoutFactory, with a small JSON and then
 * with the shipped layouts and levels. The last one covers the draw of a settings variant and its
 * memory in the preferences. Surroundings plays the tablet and counts the exceptions that the
 * factory logs.
 */
#include "engine/runtime/Json.h"
#include "gameplay/BoardText.h"
#include "gameplay/ShippedPools.h"
#include "gameplay/board/GameplaySettingsProviders.h"
#include "gameplay/board/layout/GameFieldLayoutFactory.h"
#include "gameplay/levels/flow/LevelModelFactory.h"
#include "sdk/crashreporting/ICrashReporting.h"
#include "sdk/mediation/IMediationSdk.h"
#include "support/EngineTest.h"
#include "support/TestPreferences.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace Tolva::Tests {
namespace {

using namespace Gameplay;

TEST(HorizontalLayout, FillsRowsInTurnAndBalancesTheLastTwo) {
    // Rows are 4 apart and columns 1 apart, centred on 0: 7 columns in 2 rows make 4 and 3, so the
    // first stands at x -1.5, z -2. The last number of the settings, when it is not -1, sets how
    // many columns a row takes: 3 gives 3, 3 and 1.
    const struct {
        int columns;
        RowSettings settings;
        std::vector<int> rows;
        glm::vec3 first;
    } cases[] = {
        {7, {8, 2, -1}, {4, 3}, {-1.5, 0, -2}},    {13, {20, 3, -1}, {5, 4, 4}, {-2, 0, -4}},
        {15, {20, 3, -1}, {5, 5, 5}, {-2, 0, -4}}, {7, {8, 2, 3}, {3, 3, 1}, {-1, 0, -2}},
        {3, {2, 2, -1}, {3}, {-2, 0, 0}}, // No entry serves: one row, centred for five.
    };
    for (const auto& [columns, rowSettings, rows, first] : cases) {
        HorizontalGameFieldLayoutSettings settings;
        settings.columnDistance = 1;
        settings.rowDistance = 4;
        settings.rowSettings = {rowSettings};
        const HorizontalGameFieldLayout layout(settings, columns, false);

        // Keyed by z, so the map runs through the rows in the order of their depth. Columns of one
        // row must share z exactly to be counted together.
        std::map<float, int> sizeByDepth;
        for (int index = 0; index < columns; ++index) {
            ++sizeByDepth[layout.PositionForColumn(index).z];
        }
        EXPECT_THAT(sizeByDepth, testing::SizeIs(rows.size())) << columns;
        EXPECT_TRUE(std::ranges::equal(sizeByDepth, rows, {}, [](const auto& row) { return row.second; })) << columns;
        EXPECT_EQ(layout.PositionForColumn(0), first) << columns;
        EXPECT_THROW(layout.PositionForColumn(columns), std::out_of_range);
    }
}

struct Surroundings final : Sdk::IAdScreenMetrics, Sdk::ICrashReporting {
    bool IsTablet() const override { return true; }
    float AdaptiveBannerHeight() const override { return 0; }
    void SetCollectionEnabled(bool) override {}
    void SetUserId(std::string_view) override {}
    void LogException(const std::exception&) override { ++reports; }

    int reports = 0;
};

TEST(LayoutFactory, BuildsWhatALevelNamesAndReportsWhenItMustFallBack) {
    Surroundings device;
    const GameFieldLayoutFactory factory(Engine::ParseJson(R"({
        "default": {"name": "rows", "layoutId": 0, "tabletCenterOffset": [0, 1, 0], "use2D": true, "rowDistance": 4,
                    "rowSettings": [{"Value": 9, "RowCount": 2}]},
        "layouts": [{"name": "pair", "layoutId": 7, "layoutType": "Custom", "positions": [[1, 2, 3], [4, 5, 6]]}]})")
                                             .get<GameFieldLayouts>(),
                                         device, device);
    const struct {
        int layoutId;
        glm::vec3 second;
        int reports;
    } cases[] = {{0, {0, -1, 2}, 0}, {7, {4, 5, 6}, 0}, {8, {0, -1, 2}, 1}};
    // One device serves all the cases and its count is not reset, so the expected reports are
    // totals so far. Id 8 is not in the JSON and gets the default layout's place.
    for (const auto& [layoutId, second, reports] : cases) {
        LevelData level = LevelOf("A AAA");
        level.layoutType = layoutId;
        EXPECT_EQ(factory.Create(*ModelOf(level))->PositionForColumn(1), second) << layoutId;
        EXPECT_EQ(device.reports, reports) << layoutId;
    }

    // Three places are split 2 and 1 over the two rows, so the extra column, index 2, stands alone
    // at x 0.
    const auto resumed = ResumedWithoutTheBooster(*ModelOf(LevelOf("A AAA"), 4));
    EXPECT_EQ(factory.Create(*resumed)->PositionForColumn(2), glm::vec3(0, -1, 2)) << "its extra column keeps a place";
}

TEST(LayoutFactory, CentresEveryRowOfEveryShippedLevel) {
    Surroundings device;
    const GameFieldLayouts layouts =
        GameFieldLayouts::Load(Engine::AssetFiles::BesideProgram(), "tunables/layouts.json");
    const GameFieldLayoutFactory factory(layouts, device, device);
    std::set<std::pair<int, std::size_t>> fieldsSeen;
    for (const auto& [name, pool] : ShippedPools()) {
        for (const LevelData& data : pool) {
            const auto* horizontal =
                dynamic_cast<const HorizontalGameFieldLayoutSettings*>(&layouts.SettingsFor(data.layoutType));
            // Built with the extra column when the cap is above 0, so that its place is checked
            // too.
            const auto level = ModelOf(data, ExtraColumnCap(data, layouts));
            // Other kinds of layout drop out before the set is touched, so it holds horizontal
            // fields alone. A pair of layout and column count that was seen before would give the
            // same places again.
            if (horizontal == nullptr || !fieldsSeen.emplace(data.layoutType, level->Columns().size()).second) {
                continue;
            }
            SCOPED_TRACE(fmt::format("{}, layout {}, {} columns", data.id, data.layoutType, level->Columns().size()));
            // Every column count has an entry of its own, so no row is planned for more columns than it holds.
            EXPECT_TRUE(std::ranges::any_of(horizontal->rowSettings, [&](const RowSettings& rows) {
                return rows.value >= level->MaxColumnCount();
            }));

            const auto layout = factory.Create(*level);
            std::map<float, std::vector<float>> rows;
            for (std::size_t index = 0; index < level->Columns().size(); ++index) {
                const glm::vec3 place = layout->PositionForColumn(static_cast<int>(index));
                rows[place.z].push_back(place.x);
            }
            const float middle = horizontal->CenterOffset(device.IsTablet()).x;
            for (const auto& [depth, row] : rows) {
                // A row is centred when its ends lie equally far from the middle: -1.5 and 1.5 add
                // up to twice 0.
                const auto [left, right] = std::ranges::minmax(row);
                EXPECT_NEAR(left + right, 2 * middle, 1e-4) << "the row at " << depth;
            }
        }
    }
    // Without this, the test would pass on pools that gave it nothing to check.
    EXPECT_GT(fieldsSeen.size(), 10U);
}

using BoardVariants = EngineTest;

TEST_F(BoardVariants, AreDrawnOnceForANewPlayerAndKept) {
    TestPreferences stored(*host);
    const std::vector<GameplaySettings> variants{{.id = "0"}, {.id = "1"}, {.id = "2"}};
    const auto choose = [&] {
        // A new provider on each call, as after a new launch, so a lasting choice must come from
        // the preferences. The ids equal the indices, which lets the two be compared.
        return RandomGameplaySettingsProvider(variants, stored.preferences, host->runtime.Seeds()).Settings().id;
    };
    const std::string drawn = choose();
    EXPECT_EQ(drawn, std::to_string(stored.preferences.SelectedGameplaySettingsIndex()));

    stored.preferences.SetSelectedGameplaySettingsIndex(2);
    EXPECT_EQ(choose(), "2");
    // Index 9 is past the three variants, and the first one has to serve.
    stored.preferences.SetSelectedGameplaySettingsIndex(9);
    EXPECT_EQ(choose(), "0");
}

} // namespace
} // namespace Tolva::Tests
