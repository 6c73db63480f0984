#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Engine {

/// A language tag as the device or the settings give it: "de", "de-AT", "es-419" or "zh-Hant-TW", a language of two or
/// more letters, then subtags of letters and digits, each after a "-". Whatever needs the language or the region of a
/// tag, or to know whether a text is one, reads it here.
struct LanguageTag {
    std::string language; ///< "de" of "de-AT", as it is written.
    std::string region;   ///< The last subtag: "AT" of "de-AT", "TW" of "zh-Hant-TW"; empty for a bare language.

    /// Nothing for a text that is no language tag, such as "de_AT", "d", "de-" or "".
    static std::optional<LanguageTag> Parse(std::string_view text);

    bool operator==(const LanguageTag&) const = default;
};

} // namespace Tolva::Engine
