#pragma once

#include "backend/OrvaneNetworkRequest.h"
#include "backend/OrvaneNetworking.h"

#include <memory>
#include <span>

namespace Tolva::RemoteConfig {

/// Asks the backend for its list of keys and values. The reply is plain JSON, not the backend's usual format.
class RemoteConfigRequest final : public Backend::OrvaneNetworkRequest {
public:
    using Server = Backend::OrvaneNetworking::Server;

    RemoteConfigRequest(const Backend::OrvaneNetworking& networking, Server server)
        : OrvaneNetworkRequest(networking, Backend::OrvaneNetworkingServerExtensions::Uri(networking, server),
                               "app/sdk/remote-config", Backend::HttpMethod::Get, nullptr, nullptr) {}

    static std::shared_ptr<RemoteConfigRequest> GetConfig(const Backend::OrvaneNetworking& networking, Server server,
                                                          std::span<const Backend::Parameter> customParameters) {
        auto request = std::make_shared<RemoteConfigRequest>(networking, server);
        for (const auto& [name, value] : customParameters) {
            request->AddParameter("custom_conditions[" + name + "]", value);
        }
        return request;
    }
};

} // namespace Tolva::RemoteConfig
