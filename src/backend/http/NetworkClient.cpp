/*
 * Carries a request through building, authentication and sending, then judges the reply in two
 * stages: first whether one arrived, then whether its status is a success. Exchange does the first
 * stage for plain and safe calls alike, and its callers add the second, one by throwing and the
 * other by returning a response. Failures on the way travel as exceptions, which the safe call
 * turns into a status.
 */
#include "backend/http/NetworkClient.h"

#include "backend/http/NetworkRequestBuilder.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Tolva::Backend {
namespace {

const Engine::Uri& Required(const std::optional<Engine::Uri>& baseUri) {
    if (!baseUri) {
        throw std::invalid_argument("baseUri");
    }
    return *baseUri;
}

} // namespace

// The client keeps references to http and authenticator, so both must outlive it. Required runs in
// the initializer list and throws before any member is built.
NetworkClient::NetworkClient(const std::optional<Engine::Uri>& baseUri, Engine::HttpClient& http,
                             IAuthenticator& authenticator, std::shared_ptr<const IDeserializer> defaultDeserializer)
    : baseUri(Required(baseUri)), http(http), authenticator(authenticator),
      defaultDeserializer(std::move(defaultDeserializer)) {}

Engine::Task<std::optional<std::string>> NetworkClient::SendRequest(const INetworkRequest& request,
                                                                    Engine::CancellationToken cancellation) {
    auto exchange = Exchange(request, cancellation);
    Engine::HttpReply reply = co_await exchange;
    EnsureSuccessStatusCode(reply);
    co_return std::move(reply.text);
}

Engine::Task<NetworkResponse<std::string>> NetworkClient::SafeSendRequest(const INetworkRequest& request,
                                                                          Engine::CancellationToken cancellation) {
    using Response = NetworkResponse<std::string>;
    try {
        auto exchange = Exchange(request, cancellation);
        Engine::HttpReply reply = co_await exchange;
        if (!IsSuccessStatusCode(reply)) {
            co_return Response::FromStatusCode(reply.statusCode);
        }
        // value() throws when the reply has no text, and the catch below turns that into a
        // response too.
        co_return Response::FromData(std::move(reply.text).value());
    } catch (const std::exception& error) {
        co_return Response::FromError(error);
    }
}

Engine::HttpRequest NetworkClient::CreateRequest(const INetworkRequest& request) {
    return NetworkRequestBuilder().Build(request);
}

// Looks at the outcome alone, so a 404 that arrived passes here and is left to the status check.
// In a safe call the named failures become RequestError, while the default case becomes
// GeneralError.
void NetworkClient::EnsureSuccessResponse(const Engine::HttpReply& reply) {
    switch (reply.outcome) {
    case Engine::HttpOutcome::Replied:
        return;
    case Engine::HttpOutcome::ConnectionFailed:
        throw HttpRequestError("network connection");
    case Engine::HttpOutcome::ProtocolError:
        throw HttpRequestError("invalid protocol");
    case Engine::HttpOutcome::Unprocessable:
        throw HttpRequestError("invalid response");
    default:
        throw std::runtime_error("unknown reason");
    }
}

bool NetworkClient::IsSuccessStatusCode(const Engine::HttpReply& reply) {
    return reply.statusCode >= 200 && reply.statusCode <= 299;
}

void NetworkClient::EnsureSuccessStatusCode(const Engine::HttpReply& reply) {
    if (!IsSuccessStatusCode(reply)) {
        throw HttpRequestError(fmt::format("wrong response code: {0}", reply.statusCode));
    }
}

Engine::Task<Engine::HttpReply> NetworkClient::Exchange(const INetworkRequest& request,
                                                        Engine::CancellationToken cancellation) {
    Engine::HttpRequest httpRequest = CreateRequest(request);
    authenticator.Authenticate(httpRequest);
    // Checked after authentication and before Send, so a token that is already cancelled means
    // nothing goes out.
    cancellation.ThrowIfCancellationRequested();
    auto sending = Engine::WithCancellation(http.Send(std::move(httpRequest)), cancellation);
    Engine::HttpReply reply = co_await sending;
    EnsureSuccessResponse(reply);
    co_return reply;
}

// Returns shared ownership, so a typed call can still parse after its wait, even if the request is
// gone by then.
std::shared_ptr<const IDeserializer> NetworkClient::DeserializerFor(const INetworkRequest& request) const {
    const std::shared_ptr<const IDeserializer> own = request.Deserializer();
    return own ? own : defaultDeserializer;
}

} // namespace Tolva::Backend
