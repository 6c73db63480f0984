/*
 * Builds link markup from localized text and opens the addresses behind such links.
 */
#include "ads/privacy/PrivacyLinks.h"

#include "core/utilities/LocalizationUtils.h"
#include "engine/platform/ISystem.h"

#include <fmt/format.h>

namespace Tolva::Ads::PrivacyLinks {

std::string Localize(const Engine::Localization& localization, std::string_view style, std::string_view key) {
    // A style of "[{1}] {0}" and the key "privacy.terms", localized as "Terms", give
    // "[privacy.terms] Terms". The style is known only at run time, so a malformed one throws
    // here.
    return fmt::format(fmt::runtime(style), Core::LocalizationUtils::GetLocalized(localization, key), key);
}

void Open(Engine::ISystem& system, const std::string& address) {
    if (!address.empty()) {
        system.OpenUrl(address);
    }
}

} // namespace Tolva::Ads::PrivacyLinks
