/*
 * Checks that a bounded log rolls over and keeps its order. A number takes four bytes with its
 * line end, so the limit of 12 holds three; when 106 starts a new file, 103 to 105 replace 100 to
 * 102 in the rolled one.
 */
#include "sdk/JsonLinesFile.h"
#include "support/EngineTest.h"

namespace Tolva::Sdk {
namespace {

using JsonLines = Tests::EngineTest;

TEST_F(JsonLines, KeepTheirOrderAndTheirBound) {
    JsonLinesFile file(directory.Path() / "log.jsonl", host->runtime.Workers(), 12);
    for (int number = 100; number < 108; ++number) {
        file.Append(number);
    }

    EXPECT_THAT(ReadLines("log.jsonl.1"), testing::ElementsAre(103, 104, 105));
    EXPECT_THAT(ReadLines("log.jsonl"), testing::ElementsAre(106, 107));
}

} // namespace
} // namespace Tolva::Sdk
