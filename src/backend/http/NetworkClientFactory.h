#pragma once

#include "backend/http/NetworkClient.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace Tolva::Backend {

/// Keeps one client for each base URI, for as long as it lives. Any thread may ask for one.
class NetworkClientFactory {
public:
    NetworkClientFactory(Engine::HttpClient& http, IAuthenticator& authenticator)
        : http(http), authenticator(authenticator) {}

    NetworkClient& operator[](const std::optional<Engine::Uri>& baseUri) { return ClientFor(baseUri); }

    NetworkClient& ClientFor(const std::optional<Engine::Uri>& baseUri) {
        const std::lock_guard lock(mutex);
        return clients.try_emplace(baseUri, baseUri, http, authenticator, defaultDeserializer).first->second;
    }

private:
    Engine::HttpClient& http;
    IAuthenticator& authenticator;
    std::shared_ptr<const IDeserializer> defaultDeserializer = std::make_shared<DefaultJsonSerializer>();
    std::mutex mutex;
    std::map<std::optional<Engine::Uri>, NetworkClient> clients;
};

} // namespace Tolva::Backend
