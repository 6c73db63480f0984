#pragma once

#include "engine/text/Localization.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Core::LocalizationUtils {

/// The text of a key of the string tables, with {0}, {1}... filled in.
template <typename... Args>
std::string GetLocalized(const Engine::Localization& localization, std::string_view key, const Args&... args) {
    return localization.Get(key, args...);
}

/// Of texts keyed by language code, the selected language's, else the project's. No texts at all give nothing.
/// Throws std::out_of_range when there are some, but in neither language.
std::optional<std::string> GetLocalization(const Engine::Localization& localization,
                                           const std::map<std::string, std::string>& texts);

std::string GetCurrentLanguageCode(const Engine::Localization& localization);
std::string GetDefaultLanguageCode();

} // namespace Tolva::Core::LocalizationUtils
