/*
 * Checks that times written as ISO 8601 text are read back to the same instant, down to the
 * microsecond, and that malformed or impossible text makes the parser throw.
 */
#include "engine/runtime/IsoTime.h"

#include <gtest/gtest.h>

namespace Tolva::Tests {
namespace {

using namespace std::chrono;

TEST(IsoTime, ReadsBackWhatItWrites) {
    const struct {
        microseconds afterNoon;
        minutes offset;
        const char* text;
    } cases[] = {
        {0us, 0min, "2026-06-01T12:00:00+00:00"},
        {10s + 250ms, 2h, "2026-06-01T14:00:10.25+02:00"},
        {1us, -12h - 30min, "2026-05-31T23:30:00.000001-12:30"},
    };
    for (const auto& [afterNoon, offset, text] : cases) {
        // Noon UTC moved by the case: 1us past noon at -12:30 falls at 23:30 local time the day
        // before, yet the text must parse back to 12:00:00.000001 UTC.
        const Engine::UtcTime time = sys_days(2026y / June / 1) + 12h + afterNoon;
        EXPECT_EQ(Engine::FormatIsoTime(time, Engine::LocalTime(time.time_since_epoch() + offset)), text);
        EXPECT_EQ(Engine::ParseIsoTime(text), time) << text;
        EXPECT_EQ(Engine::ParseIsoTime(Engine::FormatIsoTime(time)), time) << text;
    }
}

TEST(IsoTime, RefusesAnythingElse) {
    for (const char* text : {"", "2026-06-01", "2026-02-30T12:00:00Z", "2026-06-01T24:00:00Z", "2026-06-01T12:00:00",
                             "2026-06-01T12:00:00.Z", "2026-06-01T12:00:00Z ", "99999999999-06-01T12:00:00Z"}) {
        EXPECT_THROW(Engine::ParseIsoTime(text), std::runtime_error) << text;
    }
}

} // namespace
} // namespace Tolva::Tests
