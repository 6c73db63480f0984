/*
 * Runs the consent step as successive launches of the game would, with a local consent service in
 * place of a remote one. An answer travels from the tapped button through the notice to the
 * preferences, the ads and analytics. The host's store outlives a relaunch, so what one launch
 * saves decides whether the next one asks.
 */
#include "ads/consent/UMPConsentNotice.h"
#include "engine/platform/Crypto.h"
#include "sdk/consent/LocalConsentSdk.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedAds.h"
#include "support/TestPreferences.h"
#include "support/UiTest.h"

namespace Tolva::Tests {
namespace {

using namespace Ads;
using testing::ElementsAre;
using testing::IsEmpty;

/// The consent step of one launch, over the local consent service.
struct ConsentStep {
    ConsentStep(Engine::Host& host, std::string locale, Sdk::LocalConsentSettings settings = {},
                std::vector<std::string> testDevices = {})
        : stored(host), analytics(host),
          sdk(host.world, host.store, host.application.dataDirectory, {std::move(locale), "device"}, settings),
          notice({sdk, stored.preferences, stored.persistence, analytics.Tracker(), ads, host.runtime.Dispatcher()},
                 std::move(testDevices)) {}

    TestPreferences stored;
    RecordingAnalytics analytics;
    ScriptedAds ads;
    Sdk::LocalConsentSdk sdk;
    UMPConsentNotice notice;
    // Declared last because its initializer starts the check, which needs the members above; it is
    // also destroyed before them.
    Engine::Task<> check = notice.CheckConsentStatus();
};

using Consent = UiTest;

TEST_F(Consent, EitherAnswerReachesThePreferencesTheAdsAndAnalyticsAndIsNotAskedAgain) {
    const struct {
        const char* button;
        ConsentStatus status;
        const char* event;
    } cases[] = {{"accept", ConsentStatus::Accepted, "gdpr_popup_accept"},
                 {"decline", ConsentStatus::OptedOut, "gdpr_popup_decline"}};
    for (const auto& [button, status, event] : cases) {
        // Cleared once per answer and not per launch, so that the second launch finds the answer
        // of the first.
        host->store.DeleteAll();
        for (const bool isFirstLaunch : {true, false}) {
            Relaunch();
            ConsentStep step(*host, "de-DE");
            RunSeconds(1);
            // Unfinished on the first launch because the form waits for a tap; finished without a
            // tap on the second.
            ASSERT_EQ(step.check.IsFinished(), !isFirstLaunch);
            if (isFirstLaunch) {
                Tap(button);
                Await(std::move(step.check));
                EXPECT_THAT(step.analytics.Names(), ElementsAre("gdpr_popup_show", event));
            } else {
                EXPECT_THAT(step.analytics.Names(), IsEmpty());
            }
            EXPECT_THAT(Buttons(), IsEmpty());
            EXPECT_EQ(step.notice.Status(), status);
            EXPECT_EQ(step.stored.preferences.ConsentStatus(), status);
            EXPECT_EQ(step.ads.hasUserConsent, status == ConsentStatus::Accepted);
            // The two flags are opposites here: declining gives no consent and also sets
            // doNotSell.
            EXPECT_EQ(step.ads.doNotSell, status != ConsentStatus::Accepted);
        }
    }
}

TEST_F(Consent, IsAskedOnlyWhereItIsRequiredOrOnATestDevice) {
    const struct {
        const char* locale;
        // A region given here outweighs the one in the locale: de-DE in US is not asked, en-US in
        // IE is. A locale without a region, such as "de", is not asked either.
        std::optional<std::string> region;
        bool isTestDevice;
        bool isAsked;
    } cases[] = {
        {"en-US", {}, false, false},   {"en-GB", {}, false, true},   {"fr-CH", {}, false, true},
        {"nb-NO", {}, false, true},    {"es-MX", {}, false, false},  {"de", {}, false, false},
        {"de-DE", "US", false, false}, {"en-US", "IE", false, true}, {"en-US", {}, true, true},
    };
    for (const auto& [locale, region, isTestDevice, isAsked] : cases) {
        Relaunch();
        // Test devices are listed by the hex MD5 of their identifier, and the step's own
        // identifier is "device".
        const std::string listed = Engine::ToHex(Engine::Md5(isTestDevice ? "device" : "another"));
        const ConsentStep step(*host, locale, {.region = region}, {listed});
        RunFrames(5);
        EXPECT_EQ(step.check.IsFinished(), !isAsked) << locale;
        EXPECT_EQ(Buttons().size(), isAsked ? 2U : 0U) << locale;
    }
}

TEST_F(Consent, AFailureEndsTheStepAndOnlyAFailedFormPassesTheStoredAnswerOnOnce) {
    const struct {
        Sdk::LocalConsentSettings settings;
        std::optional<bool> passedToAds;
    } launches[] = {{{.noConnection = true}, {}}, {{.formFailure = true}, false}, {{.formFailure = true}, {}}};
    // The store is not cleared between these launches, so their order matters. Without a
    // connection the ads hear nothing; the first failed form passes on false for the undetermined
    // status; the second passes on nothing.
    for (const auto& [settings, passedToAds] : launches) {
        Relaunch();
        ConsentStep step(*host, "de-DE", settings);
        Await(std::move(step.check));
        EXPECT_EQ(step.stored.preferences.ConsentStatus(), ConsentStatus::NotDetermined);
        EXPECT_EQ(step.ads.hasUserConsent, passedToAds);
    }
}

TEST_F(Consent, AnAnswerThatAnEarlierVersionLeftIsForgotten) {
    // Must be written before the step is built, since building it starts the check.
    host->store.SetString("consent_sdk.answer", "accepted");
    const ConsentStep step(*host, "de-DE");
    RunFrames(5);

    EXPECT_THAT(Buttons(), testing::Contains("accept"));
}

} // namespace
} // namespace Tolva::Tests
