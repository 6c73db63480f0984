#pragma once

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Task.h"

#include <fmt/core.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Engine {

/// The string tables. A language's table is every file in strings/<code>/, each a flat JSON object.
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Selects the language of a locale such as "de-AT" if it has a table, else the project locale.
    Localization(AssetFiles files, std::string_view systemLocale);

    static std::string ProjectLocale() { return "en"; }
    const std::string& SelectedLocale() const { return selectedLocale; }

    /// Reads the tables off the main thread. A look-up that comes first reads them there and then.
    Task<> LoadDefaultTableAsync();

    /// The selected language's text with {0}, {1}... filled in; else the project locale's; else the key itself.
    template <typename... Args>
    std::string Get(std::string_view key, const Args&... args) const {
        return Format(key, fmt::make_format_args(args...));
    }

    /// One language's own entries. Throws std::runtime_error for a key that two of its files hold.
    static Table ReadTable(const AssetFiles& files, const std::string& code);

private:
    std::string Format(std::string_view key, fmt::format_args args) const;

    AssetFiles files;
    std::string selectedLocale;
    mutable std::optional<Table> table;
};

} // namespace Tolva::Engine
