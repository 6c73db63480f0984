/*
 * Picks a text for the selected language from a map keyed by language code, falling back to the
 * project's own language.
 */
#include "core/utilities/LocalizationUtils.h"

namespace Tolva::Core::LocalizationUtils {

std::optional<std::string> GetLocalization(const Engine::Localization& localization,
                                           const std::map<std::string, std::string>& texts) {
    // Comes before the lookup because the fallback, texts.at, would throw on an empty map.
    if (texts.empty()) {
        return std::nullopt;
    }
    const auto selected = texts.find(GetCurrentLanguageCode(localization));
    return selected != texts.end() ? selected->second : texts.at(GetDefaultLanguageCode());
}

std::string GetCurrentLanguageCode(const Engine::Localization& localization) {
    return localization.SelectedLocale();
}

std::string GetDefaultLanguageCode() {
    return Engine::Localization::ProjectLocale();
}

} // namespace Tolva::Core::LocalizationUtils
