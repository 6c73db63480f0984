/*
 * Names the handshake's actions and converts them to and from their spelling in links.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Tolva::ServiceMenu {

// The numbers index the table of names in ApplicationUris.cpp, so the two must change together.
enum class ServiceMenuAction { Unknown = 0, EnableMenu = 1, DisableMenu = 2 };

namespace ServiceMenuActionExtensions {

/// How a link spells the action.
constexpr std::optional<std::string_view> StringValue(ServiceMenuAction action) {
    switch (action) {
    case ServiceMenuAction::EnableMenu:
        return "enableMenu";
    case ServiceMenuAction::DisableMenu:
        return "disableMenu";
    default:
        return std::nullopt;
    }
}

/// The reverse; the case must match.
constexpr ServiceMenuAction ServiceAction(std::string_view text) {
    // Searches by StringValue, so each spelling is written once. A new action must join this list
    // too, or its text reads as Unknown.
    for (const auto action : {ServiceMenuAction::EnableMenu, ServiceMenuAction::DisableMenu}) {
        if (StringValue(action) == text) {
            return action;
        }
    }
    return ServiceMenuAction::Unknown;
}

} // namespace ServiceMenuActionExtensions
} // namespace Tolva::ServiceMenu
