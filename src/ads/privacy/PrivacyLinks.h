#pragma once

#include <string>
#include <string_view>

namespace Tolva::Engine {
class ISystem;
class Localization;
} // namespace Tolva::Engine

namespace Tolva::Ads::PrivacyLinks {

/// {0} is the link's text and {1} its id.
inline constexpr std::string_view DEFAULT_STYLE = "<link={1}>{0}</u>";

/// Rich text for a link that reads as the key's text and has the key as its id.
std::string Localize(const Engine::Localization& localization, std::string_view style, std::string_view key);

/// Does nothing for an empty address.
void Open(Engine::ISystem& system, const std::string& address);

} // namespace Tolva::Ads::PrivacyLinks
