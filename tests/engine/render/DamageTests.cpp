/*
 * Checks FindDamage, which compares the footprints of two pictures, listed in drawing order, and
 * gives the one box of pixels that has to be drawn anew.
 */
#include "engine/render/frame/Damage.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Tests {
namespace {

using namespace Engine;

/// Each digit is a thing that covers the column of pixels with its number.
std::vector<Footprint> Picture(std::string_view digits) {
    std::vector<Footprint> picture;
    for (const char digit : digits) {
        // The character serves as the identity, so equal digits count as the same thing. Digit 3
        // covers x from 3 up to but not including 4.
        picture.push_back({static_cast<std::uint64_t>(digit), {{digit - '0', 0}, {digit - '0' + 1, 1}}});
    }
    return picture;
}

TEST(Damage, CoversWhatCameWentOrChangedPlacesAndNoMore) {
    // From 21903 to 41905, 2 and 3 go while 4 and 5 come, so the box runs over columns 2 to 5.
    const struct {
        const char *before, *after, *columns;
    } cases[] = {
        {"123", "123", ""},     {"", "4", "4"},       {"1289", "189", "2"},   {"21903", "41905", "2345"},
        {"0349", "0439", "34"}, {"139", "1339", "3"}, {"5349", "439", "345"},
    };
    for (const auto& [before, after, columns] : cases) {
        const PixelBox damage = FindDamage(Picture(before), Picture(after));
        std::string damaged;
        for (int x = damage.min.x; x < damage.max.x; ++x) {
            damaged += static_cast<char>('0' + x);
        }
        EXPECT_EQ(damaged, columns) << before << " -> " << after;
    }
}

} // namespace
} // namespace Tolva::Tests
