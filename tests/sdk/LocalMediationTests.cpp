/*
 * Runs the local ad SDK in the engine's scene and checks what its banner, interstitial and
 * rewarded formats show and report. The fixture subscribes to the events of all three before it
 * initializes the SDK and gathers them in one list, by name or, for failures, by error code. The
 * tests load, show and tap ads, then compare that list and what is on screen. Some take the list
 * away with std::exchange, so that the next round starts empty.
 */
#include "engine/platform/OffscreenRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "sdk/mediation/LocalMediationSdk.h"
#include "support/UiTest.h"

namespace Tolva::Tests {
namespace {

using namespace Sdk;
using testing::ElementsAre;
using testing::IsEmpty;

class LocalMediation : public UiTest {
protected:
    LocalMediation() {
        for (const IAdFormat* format : std::array<IAdFormat*, 3>{&sdk.Banners(), &interstitials, &rewardedAds}) {
            const AdEvents& raised = format->Events();
            const auto note = [this](const char* name) {
                // Accepts any arguments, so one lambda fits events of different signatures.
                return [this, name](auto&&...) { events.emplace_back(name); };
            };
            const auto noteCode = [this](const AdError& error, auto&&...) {
                events.push_back(std::to_string(error.code));
            };
            subscriptions += raised.revenuePaid.Subscribe(note("paid"));
            subscriptions += raised.rewardReceived.Subscribe(note("reward"));
            subscriptions += raised.hidden.Subscribe(note("hidden"));
            subscriptions += raised.loadFailed.Subscribe(noteCode);
            subscriptions += raised.displayFailed.Subscribe(noteCode);
        }
        sdk.Initialize({});
        RunFrames();
    }

    void LoadAndShow(IFullscreenAds& format) {
        format.Load("unit");
        // Half a second covers a load at the default latency; a show before the ad is ready would
        // fail.
        RunSeconds(0.5);
        format.Show("unit", "somewhere");
        RunSeconds(0.5);
    }

    LocalMediationSdk sdk{host->world, host->assets, host->store, directory.Path(), {}};
    IFullscreenAds& interstitials = sdk.Interstitials();
    IFullscreenAds& rewardedAds = sdk.RewardedAds();
    std::vector<std::string> events;
    Engine::Subscriptions subscriptions;
};

TEST_F(LocalMediation, AnInterstitialBlocksTheGameAndOtherAdsUntilItIsClosed) {
    LoadAndShow(interstitials);
    EXPECT_TRUE(Events().IsPointerOverUi({1, 1}));
    // Showing has used up the loaded ad, so the unit needs a new load.
    EXPECT_FALSE(interstitials.IsReady("unit"));
    // The load succeeds and logs nothing, but the show fails with -5200, since the interstitial is
    // still up.
    LoadAndShow(rewardedAds);

    Tap("close");
    EXPECT_THAT(events, ElementsAre("paid", "-5200", "hidden"));
    EXPECT_EQ(Events().Raycast({1, 1}), nullptr);
}

TEST_F(LocalMediation, ARewardTakesFiveSecondsInTheForeground) {
    LoadAndShow(rewardedAds);
    // The 60 seconds in the background do not count. With the half second from LoadAndShow, 4.7
    // seconds have been watched at the tap, short of five. In the loop below it is 5.1, and there
    // either button brings the reward.
    machine.Background(*host, 60);
    RunSeconds(4.2);
    EXPECT_THAT(Buttons(), ElementsAre("skip"));
    Tap("skip");
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("paid", "hidden"));

    for (const char* button : {"continue", "skip"}) {
        LoadAndShow(rewardedAds);
        RunSeconds(4.6);
        Tap(button);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("paid", "reward", "hidden"));
    }
}

TEST_F(LocalMediation, TheSettingsMakeLoadsAndShowsFail) {
    // The load's error code comes first, then that of the show, which is -5205 when no ad is
    // ready. With a latency of 60 the load is still under way, so only the show reports. That case
    // also relies on the failed display before it having used up its ad.
    const std::pair<LocalMediationSettings, std::vector<std::string>> cases[] = {
        {{.noFill = true}, {"204", "-5205"}},
        {{.noConnection = true}, {"-1009", "-5205"}},
        {{.displayFailure = true}, {"-5200"}},
        {{.latency = 60}, {"-5205"}},
    };
    for (const auto& [settings, expected] : cases) {
        sdk.Settings() = settings;
        LoadAndShow(rewardedAds);
        EXPECT_EQ(std::exchange(events, {}), expected);
        EXPECT_THAT(Buttons(), IsEmpty());
    }
}

TEST_F(LocalMediation, ABannerAskedForEarlyAppearsWhenItExistsAndThenCausesNoRedraw) {
    // There is no banner to show yet; the request is kept until Create.
    sdk.Banners().Show("unit");
    RunSeconds(1);
    EXPECT_FALSE(sdk.Stage().IsBannerUp());
    sdk.Banners().Create("unit");
    RunSeconds(1);
    EXPECT_TRUE(sdk.Stage().IsBannerUp());

    Engine::OffscreenRenderer gpu;
    // Draws the scene once, so that the Draw calls below return true only if something has changed
    // since.
    gpu.Capture(host->world);
    // Showing a banner that is already up changes nothing and, like the 90 seconds that follow,
    // brings no second payment.
    sdk.Banners().Show("unit");
    RunSeconds(90);
    EXPECT_FALSE(gpu.renderer.Draw(host->world));
    EXPECT_THAT(events, ElementsAre("paid"));

    sdk.Banners().Hide("unit");
    RunFrames();
    EXPECT_TRUE(gpu.renderer.Draw(host->world));
}

TEST_F(LocalMediation, TheBannerIsAsHighAsCallersReckonAtEverySize) {
    sdk.Banners().Create("unit");
    sdk.Banners().Show("unit");
    RunSeconds(1);
    const std::pair<glm::ivec2, bool> screens[] = {
        {{540, 1140}, false}, {{450, 900}, false}, {{768, 1024}, true}, {{1920, 1080}, false}};
    for (const auto& [size, isTablet] : screens) {
        host->screen.SetSize(size);
        // No frame runs after the resize, so the strip has to follow the screen at once.
        const Engine::Rect strip = Root().FindChild("strip")->Get<Engine::RectTransform>().ScreenRect();
        // Pixels per dp are rounded to a whole number, with halves going to the even one: 240 dpi
        // gives 1.5 and so 2, 400 dpi gives 2.5 and also 2.
        EXPECT_NEAR(strip.size.y, sdk.AdaptiveBannerHeight() * std::nearbyint(host->screen.Dpi() / 160), 0.01);
        EXPECT_EQ(sdk.IsTablet(), isTablet);
    }
}

TEST_F(LocalMediation, TheDebuggerOpensOnceAndFollowsTheUnits) {
    const auto stateShown = [this] {
        return Root().FindChild("rewarded")->FindChild("badge")->FindChild("text")->Get<Engine::Text>().GetText();
    };
    sdk.ShowMediationDebugger();
    // A second opening must not stack another panel, which the single tap on close would leave
    // behind.
    sdk.ShowMediationDebugger();
    EXPECT_EQ(stateShown(), "idle");
    rewardedAds.Load("unit");
    RunFrames();
    EXPECT_EQ(stateShown(), "loading");
    RunSeconds(1);
    EXPECT_EQ(stateShown(), "ready");

    Tap("close");
    EXPECT_THAT(Buttons(), IsEmpty());
}

} // namespace
} // namespace Tolva::Tests
