/*
 * Reads and writes the handshake's links. Both readers first ask IsOurs, so another application's
 * link gives Unknown or nothing before its path or query is looked at. BuildSubscribeRequest
 * writes the link that goes out to the companion.
 */
#include "servicemenu/handshake/ApplicationUris.h"

#include "servicemenu/handshake/ServiceApplication.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Tolva::ServiceMenu {

namespace {

// The action's number is the index, so NAMES must keep the enum's order: DisableMenu is 2 and
// takes the third name. A number past the end makes at() throw.
std::string_view NameOf(ServiceMenuAction action) {
    static constexpr std::array<std::string_view, 3> NAMES{"Unknown", "EnableMenu", "DisableMenu"};
    return NAMES.at(static_cast<std::size_t>(action));
}

} // namespace

ServiceMenuAction ApplicationUris::ServiceMenuActionFrom(const Engine::Uri& uri) const {
    if (!IsOurs(uri)) {
        return ServiceMenuAction::Unknown;
    }
    std::string_view path = uri.Path();
    // Drops the leading slashes, so "/enableMenu" becomes "enableMenu". For an empty path or one
    // of slashes alone the search gives npos, which min cuts to the length; the path is then empty
    // and the action Unknown.
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    return ServiceMenuActionExtensions::ServiceAction(path);
}

std::optional<std::string> ApplicationUris::SubscribeTokenFrom(const Engine::Uri& uri) const {
    if (!IsOurs(uri)) {
        return std::nullopt;
    }
    const auto query = ParseQueryString(uri.Query());
    const auto token = query.find("token");
    if (token == query.end()) {
        throw std::out_of_range("the service menu's answer has no token");
    }
    return token->second;
}

std::optional<Engine::Uri> ApplicationUris::BuildSubscribeRequest(ServiceMenuAction action,
                                                                  const ServiceApplication& service,
                                                                  std::string_view version,
                                                                  std::string_view key) const {
    try {
        // The host field carries the game's own scheme, the one that IsOurs looks for in the
        // answer. An action with no spelling leaves its field empty.
        return Engine::Uri(fmt::format("{}://ServiceMenu/subscribe?host={}&version={}&key={}&action={}",
                                       service.Info().urlScheme, application.urlScheme, version, key,
                                       ServiceMenuActionExtensions::StringValue(action).value_or("")));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

Engine::Uri ApplicationUris::UriFor(ServiceMenuAction action) const {
    return Engine::Uri(fmt::format("{0}://{1}/{2}", application.urlScheme, SERVICE_HOST, NameOf(action)));
}

Engine::Uri ApplicationUris::UriFor(ServiceMenuAction action, std::string_view token) const {
    // Encoding keeps a character such as & in the token from splitting the query.
    return Engine::Uri(fmt::format("{0}://{1}/{2}?token={3}", application.urlScheme, SERVICE_HOST, NameOf(action),
                                   Engine::UrlEncode(token)));
}

bool ApplicationUris::IsOurs(const Engine::Uri& uri) const {
    return uri.Scheme() == application.urlScheme && uri.Host() == "servicemenu";
}

} // namespace Tolva::ServiceMenu
