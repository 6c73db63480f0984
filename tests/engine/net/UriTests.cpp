/*
 * Checks how Uri takes an address apart, which text it refuses, which addresses it counts as
 * secure, and how ParseQuery turns a query into a map.
 */
#include "engine/net/Uri.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tolva::Tests {
namespace {

using Engine::Uri;

TEST(Uri, SplitsALinkOfAnyScheme) {
    // Scheme and host come out in lower case, while path and query keep their case and their
    // escapes.
    const Uri link("Com.Example.App://ServiceMenu/Unlock?token=a%2Fb#part");
    EXPECT_EQ(link.Scheme(), "com.example.app");
    EXPECT_EQ(link.Host(), "servicemenu");
    EXPECT_EQ(link.Path(), "/Unlock");
    EXPECT_EQ(link.Query(), "token=a%2Fb");

    using namespace std::string_view_literals;
    // The sv suffix keeps the length, so the zero byte and the b behind it belong to the text.
    for (const std::string_view text : {""sv, "no scheme"sv, "/relative"sv, "http://a/\n"sv, "http://a/\0b"sv}) {
        EXPECT_THROW(Uri{text}, std::invalid_argument) << text;
    }
}

TEST(Uri, TakesPlainHttpForThisMachineOnly) {
    for (const char* text : {"https://a.example/", "http://localhost:8/", "http://127.8.0.1/", "http://[::1]/"}) {
        EXPECT_TRUE(Uri(text).IsSecureHttp()) << text;
    }
    for (const char* text : {"http://a.example/", "http://127.0.0.1.a.example/", "http://localhost@a.example/",
                             "http://128.0.0.1/", "ftp://localhost/", "file:///etc/passwd"}) {
        EXPECT_FALSE(Uri(text).IsSecureHttp()) << text;
    }
}

TEST(Uri, ParsesAQueryLeniently) {
    const std::map<std::string, std::string> expected = {
        {"a", "x y é"}, {"b%20", "last"}, {"bare", ""}, {"three", ""}, {"broken", "%4%zz%"}};
    // Values are decoded and trimmed, but keys are only trimmed: b%20 keeps its escape, and its
    // later value replaces the 1.
    EXPECT_EQ(Engine::ParseQuery("??&a=+x+y%20%C3%a9 &&b%20=1& b%20 ==last&bare&three=1=2&=&broken=%4%zz%&"), expected);
}

} // namespace
} // namespace Tolva::Tests
