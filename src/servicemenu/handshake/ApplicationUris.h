#pragma once

#include "engine/net/Uri.h"
#include "engine/platform/ApplicationInfo.h"
#include "servicemenu/handshake/ServiceMenuAction.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tolva::ServiceMenu {

class ServiceApplication;

/// One side of the handshake.
struct ApplicationInfo {
    std::string name;
    std::string urlScheme;

    /// The game's own.
    static ApplicationInfo Current(const Engine::ApplicationInfo& game) { return {game.name, game.identifier}; }
};

/// Reads the links that are addressed to one application, and writes those that name it.
class ApplicationUris {
public:
    static constexpr std::string_view SERVICE_HOST = "ServiceMenu";

    explicit ApplicationUris(ApplicationInfo application) : application(std::move(application)) {}

    ServiceMenuAction ServiceMenuActionFrom(const Engine::Uri& uri) const;
    /// Nothing for another application's link. Throws std::out_of_range for one of ours that has no token.
    std::optional<std::string> SubscribeTokenFrom(const Engine::Uri& uri) const;
    static std::map<std::string, std::string> ParseQueryString(std::string_view query) {
        return Engine::ParseQuery(query);
    }

    /// Nothing when the pieces make no link.
    std::optional<Engine::Uri> BuildSubscribeRequest(ServiceMenuAction action, const ServiceApplication& service,
                                                     std::string_view version, std::string_view key) const;
    /// These two spell the action by its enumerator's name, which the handshake does not accept.
    Engine::Uri UriFor(ServiceMenuAction action) const;
    Engine::Uri UriFor(ServiceMenuAction action, std::string_view token) const;

private:
    bool IsOurs(const Engine::Uri& uri) const;

    ApplicationInfo application;
};

} // namespace Tolva::ServiceMenu
