#pragma once

#include "backend/DeviceInfo.h"
#include "backend/OrvaneAuthenticator.h"
#include "backend/http/NetworkSession.h"

#include <memory>
#include <optional>
#include <string>

namespace Tolva::Backend {

/// The client of the backend; an application has one. Configure opens the backend session.
///
/// A request waits for the first device snapshot, whose facts it carries. One made before Configure fails with
/// std::logic_error. NetworkClient describes the plain and the safe style.
class OrvaneNetworking final : public IDeviceInfoSource {
public:
    enum class Server { Production = 0, Staging1 = 1, Qa1 = 2, Qa2 = 3, Dev1 = 4, Dev2 = 5 };
    using Options = RequestOptions;

    struct Configuration {
        std::string authorizationToken;
        Server server = Server::Production;
    };

    OrvaneNetworking(const Platform& platform, Engine::HttpClient& http, std::optional<Engine::Uri> baseUrl);

    /// Finishes once the session start is on its way. Fails with std::invalid_argument when there is no token or no
    /// base URL, and with std::logic_error the second time.
    Engine::Task<> Configure(Configuration configuration);

    bool IsConfigured() const { return session.has_value(); }
    Server CurrentServer() const { return currentServer; }
    const std::optional<Engine::Uri>& BaseUrl() const { return baseUrl; }
    /// The backend's own format, which all of this client's requests share.
    const std::shared_ptr<const DefaultJsonSerializer>& Serializer() const { return orvaneSerializer; }
    const Platform& GetPlatform() const { return platform; }

    /// The latest snapshot; null until the first has arrived.
    const std::shared_ptr<const IDeviceInfo>& DeviceInfo() const { return deviceInfo; }
    /// The same, for callers that cannot do without. Throws std::logic_error when there is none.
    const IDeviceInfo& RequireDeviceInfo() const;
    Engine::Task<std::shared_ptr<const IDeviceInfo>> GetInfo() override;
    void UpdateDeviceInfo() override { tasks.Start(TryTakeSnapshot()); }
    void LogDeviceInfo() const;

    Engine::Task<std::optional<std::string>> Request(std::shared_ptr<INetworkRequest> request,
                                                     Options options = Options::None,
                                                     Engine::CancellationToken cancellation = {});
    Engine::Task<NetworkResponse<std::string>> SafeRequest(std::shared_ptr<INetworkRequest> request,
                                                           Options options = Options::None,
                                                           Engine::CancellationToken cancellation = {});

    template <typename T>
    Engine::Task<T> Request(std::shared_ptr<INetworkRequest> request, Options options = Options::None,
                            Engine::CancellationToken cancellation = {}) {
        auto preparing = Prepare(*request, cancellation);
        co_await preparing;
        auto sending = session->Request<T>(*request, options, cancellation);
        co_return co_await sending;
    }

    template <typename T>
    Engine::Task<NetworkResponse<T>> SafeRequest(std::shared_ptr<INetworkRequest> request,
                                                 Options options = Options::None,
                                                 Engine::CancellationToken cancellation = {}) {
        try {
            auto preparing = Prepare(*request, cancellation);
            co_await preparing;
        } catch (const std::exception& error) {
            co_return NetworkResponse<T>::FromError(error);
        }
        auto sending = session->SafeRequest<T>(*request, options, cancellation);
        co_return co_await sending;
    }

private:
    Engine::Task<> OpenSession();
    Engine::Task<> TakeSnapshot();
    Engine::Task<> TryTakeSnapshot();
    Engine::Task<> Prepare(INetworkRequest& request, Engine::CancellationToken cancellation);

    Platform platform;
    Engine::HttpClient& http;
    std::optional<Engine::Uri> baseUrl;
    std::shared_ptr<const DefaultJsonSerializer> orvaneSerializer;
    Server currentServer = Server::Production;
    std::shared_ptr<const IDeviceInfo> deviceInfo;
    std::optional<OrvaneAuthenticator> authenticator;
    std::optional<NetworkClientFactory> clientFactory;
    std::optional<NetworkSession> session;
    Engine::CompletionSource<> configurationTask;
    Engine::TaskScope tasks;
};

namespace OrvaneNetworkingServerExtensions {

/// Every server is at the client's one base URL.
inline const std::optional<Engine::Uri>& Uri(const OrvaneNetworking& networking, OrvaneNetworking::Server) {
    return networking.BaseUrl();
}

} // namespace OrvaneNetworkingServerExtensions

} // namespace Tolva::Backend
