/*
 * Pins down how service menu links are read, how a token is derived from a key and how the device
 * info text is split, with plain calls that need no engine.
 */
#include "servicemenu/DeviceInfoText.h"
#include "servicemenu/handshake/ApplicationUris.h"
#include "servicemenu/handshake/ServiceRequestSubscriber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace Tolva::ServiceMenu {
namespace {

const ApplicationUris URIS({"Game", "my.game"});

TEST(ServiceMenuLinks, NameAnActionOnlyInItsExactSpelling) {
    // The scheme must be the application's, while the host may differ in case. A doubled slash is
    // let through, but the action must match in case, and of what may follow it only a query is
    // accepted here.
    const std::pair<const char*, ServiceMenuAction> cases[] = {
        {"my.game://ServiceMenu/enableMenu", ServiceMenuAction::EnableMenu},
        {"my.game://SERVICEMENU//disableMenu?token=1", ServiceMenuAction::DisableMenu},
        {"my.game://ServiceMenu/EnableMenu", ServiceMenuAction::Unknown},
        {"my.game://ServiceMenu/enableMenu/", ServiceMenuAction::Unknown},
        {"my.game://Elsewhere/enableMenu", ServiceMenuAction::Unknown},
        {"other.game://ServiceMenu/enableMenu", ServiceMenuAction::Unknown},
    };
    for (const auto& [link, action] : cases) {
        EXPECT_EQ(URIS.ServiceMenuActionFrom(Engine::Uri(link)), action) << link;
    }
}

TEST(ServiceMenuLinks, CarryATokenInTheirQuery) {
    // Percent codes are decoded and blanks trimmed, a value with a second equals sign gives no
    // token, empty parts are skipped, and the last of several tokens wins.
    const std::pair<std::string, const char*> cases[] = {
        {"token=%20ABC%20", "ABC"}, {"token=a=b", ""}, {"?&&token=x&", "x"}, {"token=first&token=last", "last"}};
    for (const auto& [query, token] : cases) {
        EXPECT_EQ(URIS.SubscribeTokenFrom(Engine::Uri("my.game://ServiceMenu/enableMenu?" + query)), token) << query;
    }
}

TEST(ServiceMenuTokens, AreTheDigestOfTheKeyAndTheProofText) {
    // The MD5 input is "a" followed by "bc", that is "abc". With "2.0" in place of "1.0" there is
    // no token at all.
    EXPECT_EQ(ServiceRequestSubscriber("bc").Subscribe("a", "1.0"), "900150983cd24fb0d6963f7d28e17f72"); // RFC 1321.
    EXPECT_FALSE(ServiceRequestSubscriber("bc").Subscribe("a", "2.0"));
    EXPECT_THAT(ServiceRequestSubscriber::GenerateKey(),
                testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
}

TEST(DeviceInfo, SplitsIntoNamesAndValues) {
    // Only the first colon of a line divides it, so 1:30 stays whole, and the blank before the
    // line end is kept.
    const std::string text = "HardwareScore: 70 \nCPUScore: 1:30 \n";
    EXPECT_EQ(DeviceInfoText::Names(text), "HardwareScore\nCPUScore\n");
    EXPECT_EQ(DeviceInfoText::Values(text), "70 \n1:30 \n");
}

} // namespace
} // namespace Tolva::ServiceMenu
