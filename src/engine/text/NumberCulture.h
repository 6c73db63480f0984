#pragma once

#include <locale>
#include <string_view>

namespace Tolva::Engine {

/// How a culture writes and reads numbers, found from the device's language tag: "de-DE", "es-419", or "de" with no
/// region. A language or region that is not known, or a text that is no language tag, writes them as English does.
class NumberCulture {
public:
    explicit NumberCulture(std::string_view languageTag);

    /// The culture that writes every number alike, for what is stored or parsed again.
    static NumberCulture Invariant() { return NumberCulture(""); }

    char DecimalMark() const { return decimalMark; }
    /// A C++ locale that reads and writes numbers with this decimal mark, and without grouping.
    std::locale Locale() const;

private:
    char decimalMark = '.';
};

} // namespace Tolva::Engine
