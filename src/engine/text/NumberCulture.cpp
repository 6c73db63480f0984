/*
 * Picks a comma or a point as the decimal mark for a language tag and wraps it in a std::locale.
 * The language sets the rule, and two lists of language and region pairs overturn it, one in each
 * direction. The lists are in lower case, so the tag is lowered before it is compared.
 */
#include "engine/text/NumberCulture.h"

#include "engine/text/Ascii.h"
#include "engine/text/LanguageTag.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace Tolva::Engine {
namespace {

/// Languages that write "0,5".
constexpr std::array COMMA_LANGUAGES = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
    "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lb", "lt", "lv", "mk", "nb", "nl",
    "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi",
};

/// Regions where such a language writes "0.5" all the same.
constexpr std::array POINT_EXCEPTIONS = {
    "de-ch", "de-li", "it-ch", "es-419", "es-do", "es-gt", "es-hn",
    "es-mx", "es-ni", "es-pa", "es-pe",  "es-pr", "es-sv", "es-us",
};

/// Regions where a language that writes "0.5" elsewhere writes "0,5".
constexpr std::array COMMA_EXCEPTIONS = {
    "en-at", "en-be", "en-de", "en-dk", "en-fi", "en-nl", "en-se", "en-si", "en-za",
};

bool Holds(const auto& list, std::string_view text) {
    return std::ranges::find(list, text) != list.end();
}

// Replaces the mark alone. The base class groups no digits by default, so with a comma 1234.5 is
// written "1234,5".
class DecimalMarkFacet final : public std::numpunct<char> {
public:
    explicit DecimalMarkFacet(char mark) : mark(mark) {}

private:
    char do_decimal_point() const override { return mark; }

    char mark;
};

} // namespace

NumberCulture::NumberCulture(std::string_view languageTag) {
    const std::optional<LanguageTag> tag = LanguageTag::Parse(languageTag);
    // Leaves the point that the field starts with.
    if (!tag) {
        return;
    }
    const std::string language = Ascii::LowerCase(tag->language);
    const std::string languageAndRegion =
        tag->region.empty() ? language : language + '-' + Ascii::LowerCase(tag->region);
    // "de-CH" gives a point, as "de" is a comma language but "de-ch" an exception; "en-ZA" gives a
    // comma through the other list.
    const bool isComma = Holds(COMMA_LANGUAGES, language) ? !Holds(POINT_EXCEPTIONS, languageAndRegion)
                                                          : Holds(COMMA_EXCEPTIONS, languageAndRegion);
    decimalMark = isComma ? ',' : '.';
}

std::locale NumberCulture::Locale() const {
    return {std::locale::classic(), new DecimalMarkFacet(decimalMark)}; // The locale owns the facet.
}

} // namespace Tolva::Engine
