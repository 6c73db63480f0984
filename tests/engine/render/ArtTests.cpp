/*
 * Checks the path from artwork to pixels: an SVG drawn at a requested size, a bitmap that goes
 * through a PNG file and back, and a sprite that decides when a texture it already has will do for
 * another size.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Svg.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tolva::Tests {
namespace {

using namespace Engine;

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
// The view box begins at x 10 and is 20 by 10, which is the size the art has to report. The width
// and height of 9 and the stroke width are there to mislead.
constexpr const char* RED_THEN_BLUE = R"(<svg stroke-width="3" width="9" height="9" viewBox="10 0 20 10">
    <rect x="10" width="10" height="10" fill="#f00"/><rect x="20" width="10" height="10" fill="#00f"/></svg>)";

TEST(Svg, IsStretchedOrCroppedToExactlyThePixelsAskedFor) {
    const Svg art(RED_THEN_BLUE);
    EXPECT_EQ(art.Size(), glm::vec2(20, 10));

    // The proportions are not kept: 20 by 10 becomes 4 by 31, with two columns for each colour.
    const Bitmap tall = art.Rasterise({4, 31});
    ASSERT_EQ(tall.Size(), glm::ivec2(4, 31));
    EXPECT_EQ(tall.At(1, 0), RED);
    EXPECT_EQ(tall.At(2, 30), BLUE);
    EXPECT_EQ(art.Rasterise({8, 8}, {12, 2}, {5, 5}).At(0, 0), BLUE);
}

TEST(Svg, RefusesWhatIsNoPicture) {
    // The last text has a height but no width, and its stroke-width must not pass for one.
    for (const char* text : {"", "plain text", "<svg", "<svg>", "<svg viewBox=", R"(<svg viewBox="0 0 0 5"/>)",
                             R"(<svg stroke-width="3" height="3"/>)"}) {
        EXPECT_THROW(Svg{text}, std::runtime_error) << text;
    }
}

TEST(Bitmap, KeepsTranslucentColoursThroughAPng) {
    const std::uint8_t halfOrange[] = {255, 128, 0, 128};
    const Bitmap bitmap = Bitmap::FromStraightRgba({1, 1}, halfOrange);
    // The bitmap holds colours multiplied by alpha: 128 * 128 / 255 is about 64.
    EXPECT_EQ(bitmap.At(0, 0), (Color32{128, 64, 0, 128}));

    const TemporaryDirectory directory;
    bitmap.SavePng(directory.Path() / "a.png");
    EXPECT_EQ(Bitmap::LoadPng(directory.Path() / "a.png").At(0, 0), bitmap.At(0, 0));
    EXPECT_THROW(Bitmap::LoadPng(directory.Path() / "missing.png"), std::runtime_error);
    EXPECT_THROW(bitmap.SavePng(directory.Path() / "missing" / "a.png"), std::runtime_error);
}

TEST(Sprite, RasterisesAgainOnlyWhenItWouldBlurOrShimmer) {
    const Sprite sprite{Svg(RED_THEN_BLUE)};
    // A copy: the sprite reorders what it keeps.
    const auto first = sprite.TextureFor({60, 30}); // NOLINT(performance-unnecessary-copy-initialization)
    // The 60 by 30 texture serves for 50 by 25, a little smaller. At 62 by 31 it would have to be
    // enlarged, and at 20 by 10 shrunk to a third, so both get their own.
    EXPECT_EQ(sprite.TextureFor({50, 25}), first);
    EXPECT_EQ(sprite.TextureFor({62, 31})->Size(), glm::ivec2(62, 31));
    EXPECT_EQ(sprite.TextureFor({20, 10})->Size(), glm::ivec2(20, 10));
}

} // namespace
} // namespace Tolva::Tests
