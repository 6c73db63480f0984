#pragma once

#include "backend/http/NetworkClientFactory.h"

#include <optional>
#include <string>

namespace Tolva::Backend {

/// Travels with a request, and has no effect.
enum class RequestOptions { None = 0, WaitConnection = 1 };

/// The entry to the HTTP layer: hands each request to the client of its server. See NetworkClient for the styles.
class NetworkSession {
public:
    explicit NetworkSession(NetworkClientFactory& clientFactory) : clientFactory(clientFactory) {}

    /// Sends the request that opens a session with the backend. Nobody waits for its result, or reads it.
    void Start(const INetworkRequest& startSession) {
        tasks.Start(SafeRequest(startSession, RequestOptions::None, {}));
    }

    Engine::Task<std::optional<std::string>> Request(const INetworkRequest& request, RequestOptions options,
                                                     Engine::CancellationToken cancellation) {
        auto sending = GetHttpClient(request, options).SendRequest(request, cancellation);
        co_return co_await sending;
    }

    template <typename T>
    Engine::Task<T> Request(const INetworkRequest& request, RequestOptions options,
                            Engine::CancellationToken cancellation) {
        auto sending = GetHttpClient(request, options).SendRequest<T>(request, cancellation);
        co_return co_await sending;
    }

    Engine::Task<NetworkResponse<std::string>> SafeRequest(const INetworkRequest& request, RequestOptions options,
                                                           Engine::CancellationToken cancellation) {
        try {
            return GetHttpClient(request, options).SafeSendRequest(request, cancellation);
        } catch (const std::exception& error) {
            return Engine::CompletedTask(NetworkResponse<std::string>::FromError(error));
        }
    }

    template <typename T>
    Engine::Task<NetworkResponse<T>> SafeRequest(const INetworkRequest& request, RequestOptions options,
                                                 Engine::CancellationToken cancellation) {
        try {
            return GetHttpClient(request, options).SafeSendRequest<T>(request, cancellation);
        } catch (const std::exception& error) {
            return Engine::CompletedTask(NetworkResponse<T>::FromError(error));
        }
    }

private:
    NetworkClient& GetHttpClient(const INetworkRequest& request, RequestOptions) {
        return clientFactory[request.BaseUri()];
    }

    NetworkClientFactory& clientFactory;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Backend
