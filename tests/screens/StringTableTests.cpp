/*
 * Compares the string table of every listed language with that of the project's locale, both
 * reduced to keys and placeholders, so that a missing key, an extra one or a changed placeholder
 * fails with the language's name.
 */
#include "engine/text/Localization.h"
#include "support/EngineTest.h"

#include <regex>
#include <set>
#include <string>

namespace Tolva::Tests {
namespace {

using Engine::Localization;

/// Each key with the placeholders of its text, as "key {0}".
std::set<std::string> Signatures(const Localization::Table& table) {
    static const std::regex PLACEHOLDER(R"(\{[^}]*\})");
    std::set<std::string> signatures;
    // A set ignores order and repeats, so a translation may move its placeholders: "{1} of {0}"
    // under the key a gives "a", "a {0}" and "a {1}".
    for (const auto& [key, text] : table) {
        EXPECT_NE(text, "") << key;
        signatures.insert(key);
        for (std::sregex_iterator match(text.begin(), text.end(), PLACEHOLDER); match != std::sregex_iterator();
             ++match) {
            signatures.insert(key + " " + match->str());
        }
    }
    return signatures;
}

TEST(StringTables, HoldTheSameKeysAndPlaceholdersInEveryLanguage) {
    const auto files = Engine::AssetFiles::BesideProgram();
    const std::set<std::string> expected = Signatures(Localization::ReadTable(files, Localization::ProjectLocale()));
    // Without this check and the next, empty tables or an empty folder would pass unnoticed.
    ASSERT_THAT(expected, testing::Contains("hud.level {0}"));
    ASSERT_THAT(files.List("strings"), testing::IsSupersetOf({"de", "en", "es"}));

    for (const std::string& language : files.List("strings")) {
        EXPECT_THAT(Signatures(Localization::ReadTable(files, language)), testing::ContainerEq(expected)) << language;
    }
}

} // namespace

} // namespace Tolva::Tests
