/*
 * Splits a text at its hyphens, refuses it whole if one part is malformed, and keeps the first
 * part as the language and the last as the region.
 */
#include "engine/text/LanguageTag.h"

#include "engine/text/Ascii.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Tolva::Engine {

std::optional<LanguageTag> LanguageTag::Parse(std::string_view text) {
    static constexpr std::size_t LONGEST_SUBTAG = 8;
    std::vector<std::string_view> subtags;
    for (const auto part : std::views::split(text, '-')) {
        const std::string_view subtag(part.begin(), part.end());
        // A trailing or doubled hyphen yields an empty part, so "de-" fails here.
        if (subtag.empty() || subtag.size() > LONGEST_SUBTAG || !std::ranges::all_of(subtag, Ascii::IsLetterOrDigit)) {
            return std::nullopt;
        }
        subtags.push_back(subtag);
    }
    if (subtags.empty() || subtags.front().size() < 2 || !std::ranges::all_of(subtags.front(), Ascii::IsLetter)) {
        return std::nullopt;
    }
    return LanguageTag{std::string(subtags.front()), subtags.size() > 1 ? std::string(subtags.back()) : ""};
}

} // namespace Tolva::Engine
