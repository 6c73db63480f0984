/*
 * Puts each of the four targets through its own seeds and then through the rows kept under its
 * name, and expects none of them to throw. One target serves all inputs of a name, so a row meets
 * a game that has already been through the seeds and the rows before it.
 */
#include "fuzz/Target.h"

#include <gtest/gtest.h>

namespace Tolva::Tests {
namespace {

using namespace std::string_view_literals;

// The input is a view so that it can hold a zero byte, as the deep link row does with its sv
// suffix. A view made from a plain literal would end at that byte.
struct Row {
    std::string_view target;
    std::string_view input;
};

/// Hostile inputs that no seed is near. Whatever breaks a target under the fuzzer becomes a row here.
constexpr Row ROWS[] = {
    {"saved-state", R"({"InitialData":{"columns":[]},"Columns":[{}],"UndoHistory":[{"Count":2147483647}]})"},
    {"level-line", R"({"Flasks":[{"segments":[{"size":-2147483648},{"size":1}],"maxSegmentsCount":2}],"Layout":-1})"},
    {"level-line", R"({"Flasks":[{"segments":[{"colorId":1,"size":1},{"colorId":2,"size":1},{"colorId":1,"size":2},)"
                   R"({"colorId":0,"size":1}],"maxSegmentsCount":5},{"segments":[{"colorId":0,"size":-1},)"
                   R"({"colorId":1,"size":1},{"colorId":0,"size":1},{"colorId":2,"size":1}],"maxSegmentsCount":5},)"
                   R"({"segments":[{"colorId":0,"size":2},{"colorId":2,"size":1},{"colorId":1,"size":1},)"
                   R"({"colorId":2,"size":1}],"maxSegmentsCount":5},{"segments":[],"maxSegmentsCount":5},)"
                   R"({"segments":[],"maxSegmentsCount":2}],"LevelType":1,"Layout":201})"},
    {"remote-values", R"({"extra_reward_multiplier":2,"shop_data":{"level_complete_reward":357913941}})"},
    {"deep-link", "com.harrowdell.tolva://ServiceMenu/enableMenu?token=%00\0"sv},
};

TEST(FuzzTargets, TakeTheirSeedsAndRows) {
    for (const std::string_view name : {"saved-state", "level-line", "remote-values", "deep-link"}) {
        // Goes out of scope before the next name is made, which keeps to one live target at a
        // time.
        const auto target = Fuzz::MakeTarget(name);
        for (const std::string& seed : target->Seeds()) {
            EXPECT_NO_THROW(target->Run(seed)) << seed;
        }
        for (const Row& row : ROWS) {
            // A row whose target matches none of the names above is skipped without a word.
            if (row.target == name) {
                EXPECT_NO_THROW(target->Run(row.input)) << row.input;
            }
        }
    }
}

} // namespace
} // namespace Tolva::Tests
