#pragma once

#include "backend/http/NetworkRequest.h"
#include "backend/http/NetworkResponse.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Waits.h"

#include <memory>
#include <optional>
#include <string>

namespace Tolva::Backend {

class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;

    /// Adds headers to the request, and returns it.
    virtual Engine::HttpRequest& Authenticate(Engine::HttpRequest& request) = 0;
};

/// Sends requests to one server and judges how they ended. There is no retry and no time limit.
///
/// A plain call gives the reply or throws; a safe one gives a response whatever happens. A typed call parses the reply
/// on a worker thread. Each has read its request by the time that it returns its task.
class NetworkClient {
public:
    /// Throws std::invalid_argument without a base URI.
    NetworkClient(const std::optional<Engine::Uri>& baseUri, Engine::HttpClient& http, IAuthenticator& authenticator,
                  std::shared_ptr<const IDeserializer> defaultDeserializer);

    const Engine::Uri& BaseUri() const { return baseUri; }

    /// The text is absent when the request keeps no reply.
    Engine::Task<std::optional<std::string>> SendRequest(const INetworkRequest& request,
                                                         Engine::CancellationToken cancellation = {});
    Engine::Task<NetworkResponse<std::string>> SafeSendRequest(const INetworkRequest& request,
                                                               Engine::CancellationToken cancellation = {});

    template <typename T>
    Engine::Task<T> SendRequest(const INetworkRequest& request, Engine::CancellationToken cancellation = {}) {
        const std::shared_ptr<const IDeserializer> deserializer = DeserializerFor(request);
        auto sending = SendRequest(request, cancellation);
        std::optional<std::string> text = co_await sending;
        auto parsing = Parse<T>(deserializer, std::move(text));
        co_return co_await parsing;
    }

    template <typename T>
    Engine::Task<NetworkResponse<T>> SafeSendRequest(const INetworkRequest& request,
                                                     Engine::CancellationToken cancellation = {}) {
        const std::shared_ptr<const IDeserializer> deserializer = DeserializerFor(request);
        Engine::HttpReply reply;
        try {
            auto exchange = Exchange(request, cancellation);
            reply = co_await exchange;
            if (IsSuccessStatusCode(reply)) {
                auto parsing = Parse<T>(deserializer, std::move(reply.text));
                T data = co_await parsing;
                co_return NetworkResponse<T>::FromData(std::move(data));
            }
        } catch (const std::exception& error) {
            if (reply.outcome != Engine::HttpOutcome::Replied) {
                co_return NetworkResponse<T>::FromError(error);
            }
        }
        co_return NetworkResponse<T>::FromStatusCode(reply.statusCode);
    }

    static Engine::HttpRequest CreateRequest(const INetworkRequest& request);
    /// Throws unless a reply arrived, whatever its status.
    static void EnsureSuccessResponse(const Engine::HttpReply& reply);
    static bool IsSuccessStatusCode(const Engine::HttpReply& reply);
    static void EnsureSuccessStatusCode(const Engine::HttpReply& reply);

private:
    Engine::Task<Engine::HttpReply> Exchange(const INetworkRequest& request, Engine::CancellationToken cancellation);
    std::shared_ptr<const IDeserializer> DeserializerFor(const INetworkRequest& request) const;

    template <typename T>
    static Engine::Task<T> Parse(std::shared_ptr<const IDeserializer> deserializer, std::optional<std::string> text) {
        return Engine::RunOnWorker([deserializer = std::move(deserializer), text = std::move(text)] {
            return deserializer->Deserialize<T>(text.value());
        });
    }

    Engine::Uri baseUri;
    Engine::HttpClient& http;
    IAuthenticator& authenticator;
    std::shared_ptr<const IDeserializer> defaultDeserializer;
};

} // namespace Tolva::Backend
