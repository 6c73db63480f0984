/*
 * Checks on a running engine that the content area fits between the notch and the banner, and that
 * a SafeAreaSource raises the right event when the screen changes. The fixture itself supplies the
 * ad metrics, so the banner height and the tablet rule are fixed here. Each test resizes the
 * host's screen and runs frames before it looks at the result, so that layout and events can
 * follow.
 */
#include "screens/layout/CanvasHelpers.h"
#include "screens/layout/LayoutTemplates.h"
#include "screens/layout/SafeArea.h"
#include "sdk/mediation/IMediationSdk.h"
#include "support/EngineTest.h"

namespace Tolva::Tests {
namespace {

using namespace Engine;
using namespace Screens;

class LayoutHelpers : public EngineTest, public Sdk::IAdScreenMetrics {
protected:
    bool IsTablet() const override { return host->screen.Aspect() > 0.7f; }
    float AdaptiveBannerHeight() const override { return 50; }

    Canvas& canvas = Kit::AddCanvas(Root(), "canvas");
};

TEST_F(LayoutHelpers, KeepContentUnderTheNotchAndAboveTheBannerAtEverySize) {
    canvas.Object().Add<CanvasResolutionUpdater>(*this);
    canvas.Object().Add<SafeAreaSource>(false);
    const RectTransform& content = AddContentArea(canvas, *this);

    // The bottom is the inset plus 50 dp at a whole number of pixels each, so 30 + 50 * 3 = 180 in
    // the second case. The top leaves 48 canvas units free, which shrink with the scale: 48 * 900
    // / 1080 = 40 in the third.
    const struct {
        glm::ivec2 screen;
        Screen::Insets insets;
        float scale;
        float bottom;
        float top;
    } cases[] = {
        {{1080, 2400}, {}, 1, 150, 2400 - 48},
        {{1080, 2400}, {.top = 90, .bottom = 30}, 1, 30 + 150, 2400 - 90 - 48},
        {{900, 1920}, {}, 900.0f / 1080, 100, 1920 - 40}, // 2.5 pixels to the dp count as 2.
        {{1080, 1440}, {}, 0.5f, 100, 1440 - 24},         // A tablet.
        {{540, 1080}, {}, 0.5f, 100, 1080 - 24},          // A phone again, where 1.5 counts as 2.
    };
    for (const auto& [screen, insets, scale, bottom, top] : cases) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        host->screen.SetSize(screen);
        host->screen.SetInsets(insets);
        RunFrames();
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), scale);
        EXPECT_NEAR(content.ScreenRect().Min().y, bottom, 1);
        EXPECT_NEAR(content.ScreenRect().Max().y, top, 0.01f);
    }
}

TEST_F(LayoutHelpers, ReportATurnOnAPhoneAndANewResolutionElsewhere) {
    std::string log;
    Subscriptions subscriptions;
    // From the upright 540x1080 start, 400x900 is no turn, so only the second source logs; 900x400
    // reaches both.
    for (const bool isMobile : {true, false}) {
        auto& source = Kit::AddCanvas(Root(), "other").Object().Add<SafeAreaSource>(isMobile);
        const auto note = [&log, &source](const char* what) { log += what + std::to_string(source.IsLandscape()); };
        subscriptions += source.OrientationChanged().Subscribe([note] { note(" turned"); });
        subscriptions += source.ResolutionChanged().Subscribe([note] { note(" resized"); });
    }
    for (const glm::ivec2 size : {glm::ivec2(400, 900), glm::ivec2(900, 400)}) {
        host->screen.SetSize(size);
        RunFrames(2);
    }
    EXPECT_EQ(log, " resized0 turned1 resized1");
}

} // namespace

} // namespace Tolva::Tests
