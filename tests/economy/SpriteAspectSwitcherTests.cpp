/*
 * Checks that an icon picks its sprite from its shape at start: 100 by 100 takes the circle, 100
 * by 125 the tile.
 */
#include "economy/screen/UISpriteAspectSwitcher.h"
#include "engine/ui/kit/Kit.h"
#include "support/EngineTest.h"

namespace Tolva::Tests {
namespace {

namespace Kit = Engine::Kit;

using SpriteAspectSwitcher = EngineTest;

TEST_F(SpriteAspectSwitcher, ChoosesByTheSizeThatItsRectangleHasWhenItStarts) {
    for (const auto& [height, expected] : {std::pair{100.0f, "circle"}, {125.0f, "tile"}}) {
        Engine::Image& image = Kit::AddImage(Root(), "icon", Kit::Sized(1, 1), nullptr);
        image.Object().Add<Economy::UISpriteAspectSwitcher>(image, Kit::Art("circle"), Kit::Art("tile"));
        // Resized after the component is added but before a frame runs. A choice made on adding
        // would see the square 1 by 1 and give the circle both times.
        Engine::RectTransform::Of(image).SetSize({100, height});
        RunFrames();

        EXPECT_EQ(image.GetSprite(), Kit::Art(expected));
    }
}

} // namespace
} // namespace Tolva::Tests
