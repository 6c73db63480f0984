#pragma once

#include "backend/http/NetworkRequest.h"
#include "engine/net/HttpRequest.h"

#include <optional>
#include <string>
#include <vector>

namespace Tolva::Backend {

/// Turns the description of a call into an HTTP request.
class NetworkRequestBuilder {
public:
    Engine::HttpRequest Build(const INetworkRequest& request);
    /// From what was set. Throws std::logic_error for Put and Delete, which are not implemented.
    Engine::HttpRequest Build() const;

    NetworkRequestBuilder& SetUri(Engine::Uri value);
    NetworkRequestBuilder& SetMethod(HttpMethod value);
    NetworkRequestBuilder& SetBody(std::optional<std::string> value);

    static bool HasBody(const INetworkRequest& request);

private:
    static void ValidateRequest(const INetworkRequest& request);
    static Engine::Uri BuildUri(const INetworkRequest& request);
    static std::string BuildQuery(const INetworkRequest& request);
    static std::vector<std::string> BuildParameters(const std::optional<ParameterMap>& map);
    static std::optional<std::string> BuildBody(const INetworkRequest& request);

    std::optional<Engine::Uri> uri;
    HttpMethod method = HttpMethod::Get;
    std::optional<std::string> body;
};

} // namespace Tolva::Backend
