/*
 * Checks what the Firebase and Adjust trackers hand to their SDKs. The local SDKs write each call
 * as a line of JSON, to analytics.jsonl and attribution.jsonl, and the tests read those files
 * back. Most tests run the same action through both trackers and then compare how each service got
 * it. The last one does the same for crash reports, which depend on how the analytics SDK starts.
 */
#include "analytics/trackers/AdjustEventTracker.h"
#include "analytics/trackers/FirebaseEventTracker.h"
#include "analytics/trackers/FirebaseInit.h"
#include "analytics/trackers/FirebaseRevenueTracker.h"
#include "contracts/analytics/AnalyticsData.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/crashreporting/LocalCrashReporting.h"
#include "support/EngineTest.h"

namespace Tolva::Tests {
namespace {

using namespace Analytics;
using Engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// Flags combine, so an event marked with this goes to both services.
constexpr AffectedAnalytics BOTH = AffectedAnalytics::Firebase | AffectedAnalytics::Adjust;

class SdkTrackers : public EngineTest {
protected:
    /// Does the same to both trackers.
    void Both(const std::function<void(IAnalyticsEventTracker&)>& action) {
        for (IAnalyticsEventTracker* tracker : std::array<IAnalyticsEventTracker*, 2>{&firebase, &adjust}) {
            // Init comes before each action, so a change that a test makes to data beforehand
            // takes effect. The action runs twice, once for each tracker.
            tracker->Init(data);
            action(*tracker);
        }
    }

    // Returns the lines as compact JSON text, which makes the order of keys and the difference
    // between 7 and "7" part of each comparison.
    std::vector<std::string> Sent(const std::string& file) {
        std::vector<std::string> lines;
        for (const Json& line : ReadLines(file)) {
            lines.push_back(line.dump());
        }
        return lines;
    }

    // The order of these members matters: each tracker is built from the SDK and the revenue
    // tracker above it, and members are destroyed in reverse.
    AnalyticsData data = AnalyticsData::Load(host->assets);
    Sdk::LocalAnalytics analyticsSdk{directory.Path(), host->store, host->runtime.Workers()};
    Sdk::LocalAttribution attributionSdk{directory.Path(), host->store, host->runtime.Workers()};
    FirebaseImpressionRevenueTracker firebaseRevenue{analyticsSdk};
    FirebaseEventTracker firebase{analyticsSdk, firebaseRevenue};
    AdjustRevenueTracker adjustRevenue{attributionSdk};
    AdjustEventTracker adjust{attributionSdk, adjustRevenue};
    AdShowInfo impression{0.25, "finish", "inter", "net", "unit", "place", "creative", {{"extra", 7}}};
};

// Names and tokens are trimmed, so " t1 " arrives as "t1". A blank token keeps "tokenless" from
// Adjust, though its flags include it. The ByteBrew event and the default one reach neither
// service.
TEST_F(SdkTrackers, SendEachServiceWhatIsFlaggedForItInItsOwnTypes) {
    // The keys are out of alphabetical order to show that the order given is kept. Firebase gets 3
    // and a third as numbers at full precision; Adjust gets them as text, the third with fifteen
    // digits.
    const AnalyticParameter parameters[] = {{"z", "text"}, {"a", 3}, {"m", 1.0 / 3.0, Engine::NumberCulture("en-US")}};
    Both([&](IAnalyticsEventTracker& tracker) {
        tracker.TrackEvent({BOTH, " both\n", " t1 "}, parameters);
        tracker.TrackEvent({BOTH, "tokenless", " "}, parameters[1]);
        tracker.TrackEvent({AffectedAnalytics::Adjust, "attributed", "t2"});
        tracker.TrackEvent({AffectedAnalytics::ByteBrew, "elsewhere", "t3"});
        tracker.TrackEvent(AnalyticEvent());
    });
    EXPECT_THAT(Sent("analytics.jsonl"),
                ElementsAre(R"({"name":"both","params":{"z":"text","a":3,"m":0.3333333333333333}})",
                            R"({"name":"tokenless","params":{"a":3}})"));
    EXPECT_THAT(Sent("attribution.jsonl"),
                ElementsAre(R"({"type":"event","token":"t1","params":{"z":"text","a":"3","m":"0.333333333333333"}})",
                            R"({"type":"event","token":"t2","params":{}})"));
}

// One impression becomes two Firebase events, the app's own and the standard ad_impression, but a
// single ad_revenue record for Adjust. The additional parameter stays a number for Firebase and
// turns into text for Adjust.
TEST_F(SdkTrackers, ShapeRevenueForEachService) {
    Both([&](IAnalyticsEventTracker& tracker) { tracker.TrackRevenue(impression); });
    // The part that both Firebase events share, in this order.
    const std::string standard = R"("params":{"ad_source":"net","ad_format":"inter","value":0.25,"currency":"USD",)";
    EXPECT_THAT(
        Sent("analytics.jsonl"),
        ElementsAre(R"({"name":"monetization_ad_revenue",)" + standard +
                        R"("placement":"finish","placement_id":"place","ad_review_creative_id":"creative","extra":7}})",
                    R"({"name":"ad_impression",)" + standard +
                        R"("ad_unit_name":"unit","ad_platform":"AppLovin","placement":"finish","extra":7}})"));
    EXPECT_THAT(Sent("attribution.jsonl"),
                ElementsAre(R"({"type":"ad_revenue","source":"applovin_max_sdk","revenue":0.25,"currency":"USD",)"
                            R"("network":"net","ad_unit":"unit","placement":"finish","params":{"ad_format":"inter",)"
                            R"("placement_id":"place","ad_review_creative_id":"creative","extra":"7"}})"));
}

TEST_F(SdkTrackers, CanReportRevenueAsTheStandardImpressionAlone) {
    // With false, the event named in Track is left out and only the standard impression is sent.
    FirebaseImpressionRevenueTracker impressionOnly(analyticsSdk, false);
    impressionOnly.Track("monetization_ad_revenue", impression);
    const std::vector<Json> events = ReadLines("analytics.jsonl");
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].at("name"), "ad_impression");
}

TEST_F(SdkTrackers, KeepAMissingTextApartFromAnEmptyOne) {
    // A missing text must arrive as null and an empty one as "", or the two could not be told
    // apart later.
    impression.adUnitName.reset();
    impression.additionalParameters = {{"missing", std::optional<std::string>()}, {"empty", ""}};
    Both([&](IAnalyticsEventTracker& tracker) { tracker.TrackRevenue(impression); });
    for (const char* file : {"analytics.jsonl", "attribution.jsonl"}) {
        // The last line is used because, of the two Firebase events, only the later ad_impression
        // carries the ad unit's name.
        EXPECT_THAT(Sent(file).back(), testing::ContainsRegex(R"("ad_unit(_name)?":null.*"missing":null,"empty":"")"));
    }
}

TEST_F(SdkTrackers, TellOfABannersRevenueOnlyTheServicesChosenForIt) {
    // Set before Both, whose Init passes it to the trackers.
    data.bannerMonetizationTrackers = AffectedAnalytics::Adjust;
    impression.adFormat = "BANNER";
    Both([&](IAnalyticsEventTracker& tracker) { tracker.TrackRevenue(impression); });
    EXPECT_THAT(Sent("analytics.jsonl"), IsEmpty());
    EXPECT_EQ(Sent("attribution.jsonl").size(), 1U);

    // Only the banner format is held back. "bannerlike" merely begins the same way, so it counts
    // as another format and sends the usual two events.
    impression.adFormat = "bannerlike";
    firebase.TrackRevenue(impression);
    EXPECT_EQ(Sent("analytics.jsonl").size(), 2U);
}

TEST_F(SdkTrackers, AddAKnownWaterfallOnTheAnalyticsSideOnly) {
    // No waterfall is set yet, so both services get just the six basic parameters.
    AdFailInfo failure{"undo", 2, "no_fill", 204, "rewarded", "net"};
    Both([&](IAnalyticsEventTracker& tracker) { tracker.TrackAdNotShown(failure); });
    // With a waterfall set, Firebase gets five more parameters: the latencies as text, and the
    // test name even though it is empty. Adjust still gets six.
    failure.waterfallInfo = {"w", "", 30, "n", 20};
    Both([&](IAnalyticsEventTracker& tracker) { tracker.TrackAdNotShown(failure); });

    const std::string six = R"({"placement":"undo","count_in_row":2,"reason":"no_fill","error_code":204,)"
                            R"("ad_format":"rewarded","network":"net")";
    const std::vector<Json> events = ReadLines("analytics.jsonl");
    EXPECT_EQ(events.at(0).at("params").dump(), six + "}");
    EXPECT_EQ(events.at(1).at("params").dump(),
              six + R"(,"waterfall_name":"w","waterfall_test_name":"","waterfall_latency":"30",)"
                    R"("waterfall_network_name":"n","waterfall_network_latency":"20"})");
    EXPECT_EQ(ReadLines("attribution.jsonl").at(1).at("params").size(), 6U);
}

TEST_F(SdkTrackers, PassARefusedConsentOn) {
    Both([](IAnalyticsEventTracker& tracker) { tracker.SetConsent(false); });
    // After the refusal Firebase drops the click. Adjust instead records the refusal itself, as
    // two separate settings.
    firebase.TrackAdClick({"banner", "net", "main", "place", "creative"});
    EXPECT_THAT(Sent("analytics.jsonl"), IsEmpty());
    EXPECT_THAT(Sent("attribution.jsonl"), ElementsAre(R"({"type":"measurement_consent","enabled":false})",
                                                       R"({"type":"third_party_sharing","enabled":false})"));
}

TEST_F(SdkTrackers, CollectCrashReportsOnlyOnceTheSdkHasStarted) {
    Sdk::LocalCrashReporting crashes(directory.Path(), host->clock, host->runtime.Workers());
    // An analytics SDK whose start fails. Initialize must still finish, or the Await below would
    // not return normally.
    Sdk::LocalAnalytics broken(directory.Path(), host->store, host->runtime.Workers(), {.fails = true});
    FirebaseInit failing(broken, crashes, "device");
    Await(failing.Initialize());
    // Nothing is written while collection is off, but the report is kept: it comes out first once
    // the working SDK has started.
    crashes.LogException(std::runtime_error("early"));
    EXPECT_THAT(Sent("crashes.jsonl"), IsEmpty());

    FirebaseInit working(analyticsSdk, crashes, "device");
    Await(working.Initialize());
    crashes.LogException(std::out_of_range("late"));
    const std::vector<Json> reports = ReadLines("crashes.jsonl");
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].at("message"), "early");
    // The report names the exception's actual class, not its std::exception base.
    EXPECT_EQ(reports[1].at("type"), "std::out_of_range");
    EXPECT_EQ(reports[1].at("user"), "device");
}

} // namespace
} // namespace Tolva::Tests
