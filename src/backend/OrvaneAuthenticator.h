#pragma once

#include "backend/http/NetworkClient.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Backend {

class OrvaneNetworking;

/// Gives a request the backend's headers. The user agent and the languages are taken once, and then kept.
class OrvaneAuthenticator final : public IAuthenticator {
public:
    static constexpr std::string_view SDK_VERSION = "Orvane/1.1.0";

    OrvaneAuthenticator(std::string accessToken, const OrvaneNetworking& networking);

    Engine::HttpRequest& Authenticate(Engine::HttpRequest& request) override;

private:
    const OrvaneNetworking& networking;
    std::string accessToken;
    std::string userAgent;
    std::optional<std::string> acceptLanguage;
};

} // namespace Tolva::Backend
