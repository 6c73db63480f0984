/*
 * Checks the texts and flags that ad errors, results and waterfalls turn into. Each row of one
 * table makes its text while the table is built, and a single loop then compares it with the
 * expected one. Flags and Described squeeze a whole result into a short string, so that values of
 * different types fit the same table.
 */
#include "ads/Utils.h"
#include "contracts/ads/AdCallbackResult.h"
#include "sdk/mediation/MediationRecords.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace Tolva::Ads {
namespace {

using AdExtensions::AnalyticsString;
using AdFailureReasonExtensions::AnalyticsReason;

/// Which of dismissed, skipped and no fill a result reports: "d-n".
std::string Flags(const AdCallbackResult& result) {
    // Each flag has a fixed position, so a result that reports two of them at once would be seen
    // as well.
    return fmt::format("{}{}{}", result.IsDismissed() ? 'd' : '-', result.IsSkipped() ? 's' : '-',
                       result.IsNoFill() ? 'n' : '-');
}

// A failure without a network is written as "null", which keeps it apart from one whose network is
// an empty text.
std::string Described(const AdFailure& failure) {
    return fmt::format("{} {} {}", AnalyticsReason(failure.reason), failure.errorCode,
                       failure.network.value_or("null"));
}

TEST(AdResults, NameTheirCodesReasonsFormatsAndWaterfallsAsAnalyticsAndLogsExpect) {
    using enum AdFailureReason;
    // The last two networks tie at 40, and the expected text names "slow", so the first of the
    // slowest networks must win.
    const Sdk::Waterfall waterfall{"main", "b", 90, {{"quick", 10}, {"slow", 40}, {"as slow", 40}}};
    // A display failure with code 204 keeps the reason failed_to_display and still reports no
    // fill: the flag follows the code, not the reason. A successful result that carries 204
    // reports nothing.
    const AdCallbackResult noFill = AdCallbackResult::FromDisplayFailure({204, "no fill", waterfall}, {"net"});
    // Codes -1000, -1001 and -1009 become no_connection whatever reason is passed in, while -1002
    // and -1008 keep the given one. Formats fall back to "unknown" but reasons to "Unknown", and
    // the case matters. In the waterfall text an absent value prints as null and an empty one as
    // nothing; a waterfall without networks loses even its name, so "named" comes out as null.
    const struct {
        // Owns its text, as many rows build theirs from temporaries.
        std::string actual;
        const char* expected;
    } cases[] = {
        {Utils::GetAdErrorReason(100), "io_exception"},
        {Utils::GetAdErrorReason(103), "no_network"},
        {Utils::GetAdErrorReason(204), "no_fill"},
        {Utils::GetAdErrorReason(400), "rv_unknown_server_error"},
        {Utils::GetAdErrorReason(-5209), "internal_error"},
        {Utils::GetAdErrorReason(-5205), "ad_not_ready"},
        {Utils::GetAdErrorReason(-5201), "internal"},
        {Utils::GetAdErrorReason(-5200), "unspecified_error"},
        {Utils::GetAdErrorReason(-5001), "ad_load_failed"},
        {Utils::GetAdErrorReason(-1), "timeout"},
        {Utils::GetAdErrorReason(0), "unknown_error 0"},
        {Utils::GetAdErrorReason(-1009), "unknown_error -1009"},

        {std::string(AnalyticsString(Ad::Banner)), "banner"},
        {std::string(AnalyticsString(Ad::Rewarded)), "rewarded"},
        {std::string(AnalyticsString(static_cast<Ad>(3))), "unknown"},
        {std::string(AnalyticsString(static_cast<Ad>(-1))), "unknown"},
        {std::string(AnalyticsReason(Timeout)), "timeout"},
        {std::string(AnalyticsReason(Busy)), "Unknown"},
        {std::string(AnalyticsReason(static_cast<AdFailureReason>(10))), "Unknown"},

        {Flags(AdCallbackResult::Completed), "---"},
        {Flags({.success = true, .failure = {.errorCode = 204}}), "---"},
        {Flags(noFill), "--n"},
        {Flags(AdCallbackResult::FromLoadFailure(204, NotReadyFailed)), "--n"},
        {Flags(AdCallbackResult::Dismissed), "d--"},
        {Flags(AdCallbackResult::Skipped), "-s-"},
        {Flags(AdCallbackResult::Busy), "---"},

        {Described(noFill.failure), "failed_to_display 204 net"},
        {Described(AdFailure::FromDisplayError({-1009}, {"net"})), "no_connection -1009 net"},
        {Described(AdFailure::FromLoadError(-1009, FailedToLoad)), "no_connection -1009 null"},
        {Described(AdFailure::FromLoadError(-1001, NotReadyFailed)), "no_connection -1001 null"},
        {Described(AdFailure::FromLoadError(-1000, FailedToLoad)), "no_connection -1000 null"},
        {Described(AdFailure::FromLoadError(-1002, FailedToLoad)), "failed_to_load -1002 null"},
        {Described(AdFailure::FromLoadError(-1008, FailedToLoad)), "failed_to_load -1008 null"},

        {noFill.failure.waterfallInfo.ToString(), "waterfallName=main, waterfallTestName=b, waterfallLatency=90, "
                                                  "waterfallNetworkName=slow, waterfallNetworkLatency=40 "},
        {RevenueWaterfallInfo::FromAdInfo({.waterfall = Sdk::Waterfall{"named", "test", 5, {}}}).ToString(),
         "waterfallName=null, waterfallTestName=null, waterfallLatency=0, waterfallNetworkName=null, "
         "waterfallNetworkLatency=0 "},
        {RevenueWaterfallInfo{"", std::nullopt, -3, "", 0}.ToString(),
         "waterfallName=, waterfallTestName=null, waterfallLatency=-3, waterfallNetworkName=, "
         "waterfallNetworkLatency=0 "},
    };
    // EXPECT_EQ carries on after a mismatch, so one run shows all the wrong rows.
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

} // namespace
} // namespace Tolva::Ads
