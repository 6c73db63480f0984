/*
 * Owns the backend session and holds back requests until it is ready. Configure builds the
 * authenticator, the client factory and the session, then starts OpenSession, which takes the
 * first device snapshot and starts the session. The outcome goes into configurationTask, which
 * both Configure and every later request wait on. Later snapshots replace the first without
 * touching that task.
 */
#include "backend/OrvaneNetworking.h"

#include "backend/OrvaneNetworkRequest.h"
#include "backend/OrvaneNetworkSerializer.h"
#include "core/logging/DevLog.h"

#include <stdexcept>
#include <utility>

namespace Tolva::Backend {

// The serializer gets this client while it is still being built, which works because it only
// stores the reference.
OrvaneNetworking::OrvaneNetworking(const Platform& platform, Engine::HttpClient& http,
                                   std::optional<Engine::Uri> baseUrl)
    : platform(platform), http(http), baseUrl(std::move(baseUrl)),
      orvaneSerializer(std::make_shared<OrvaneNetworkSerializer>(*this)) {}

Engine::Task<> OrvaneNetworking::Configure(Configuration configuration) {
    // All checks come before the first change, so a call that fails one leaves the client as it
    // was.
    if (configuration.authorizationToken.empty()) {
        throw std::invalid_argument("AuthorizationToken");
    }
    if (!baseUrl) {
        throw std::invalid_argument("baseUri");
    }
    if (IsConfigured()) {
        throw std::logic_error("the backend client is already configured");
    }
    currentServer = configuration.server;
    authenticator.emplace(std::move(configuration.authorizationToken), *this);
    clientFactory.emplace(http, *authenticator);
    // Last of the three, as each is built from the one before and IsConfigured looks at the
    // session.
    session.emplace(*clientFactory);
    tasks.Start(OpenSession());
    auto opened = configurationTask.Wait();
    co_await opened;
}

// The reference is into the current snapshot, which a refresh may release, so do not keep it
// across a wait.
const IDeviceInfo& OrvaneNetworking::RequireDeviceInfo() const {
    if (!deviceInfo) {
        throw std::logic_error("there is no device snapshot yet");
    }
    return *deviceInfo;
}

Engine::Task<std::shared_ptr<const IDeviceInfo>> OrvaneNetworking::GetInfo() {
    // Qualified, because inside this class DeviceInfo names the accessor.
    return Backend::DeviceInfo::GetInfo(platform);
}

void OrvaneNetworking::LogDeviceInfo() const {
    Core::DevLog::Info(Core::LogCategory::Orvane, "Orvane device info: " + (deviceInfo ? deviceInfo->ToString() : ""));
}

// The shared pointer is held by value, which keeps the request alive across both waits while the
// inner calls use it by reference.
Engine::Task<std::optional<std::string>> OrvaneNetworking::Request(std::shared_ptr<INetworkRequest> request,
                                                                   Options options,
                                                                   Engine::CancellationToken cancellation) {
    auto preparing = Prepare(*request, cancellation);
    co_await preparing;
    auto sending = session->Request(*request, options, cancellation);
    co_return co_await sending;
}

Engine::Task<NetworkResponse<std::string>> OrvaneNetworking::SafeRequest(std::shared_ptr<INetworkRequest> request,
                                                                         Options options,
                                                                         Engine::CancellationToken cancellation) {
    // Covers preparation, so a missing Configure or a failed first snapshot also comes back as an
    // error response.
    try {
        auto preparing = Prepare(*request, cancellation);
        co_await preparing;
    } catch (const std::exception& error) {
        co_return NetworkResponse<std::string>::FromError(error);
    }
    auto sending = session->SafeRequest(*request, options, cancellation);
    co_return co_await sending;
}

Engine::Task<> OrvaneNetworking::OpenSession() {
    try {
        auto snapshot = TakeSnapshot();
        co_await snapshot;
        // Goes straight to the session. Through Prepare it would wait for configurationTask, which
        // is completed only on the next line.
        session->Start(*OrvaneNetworkRequest::StartSessionRequest(*this));
        configurationTask.SetResult();
    } catch (...) {
        // Kept for all who wait: Configure and later requests fail with this same error. The
        // session still exists, so IsConfigured stays true.
        configurationTask.SetException(std::current_exception());
    }
}

Engine::Task<> OrvaneNetworking::TakeSnapshot() {
    auto snapshot = GetInfo();
    // Assigned only on success, so a failed refresh leaves the previous snapshot in place.
    deviceInfo = co_await snapshot;
    LogDeviceInfo();
}

// For UpdateDeviceInfo, which starts it with nobody awaiting the result, so a failure is logged
// here.
Engine::Task<> OrvaneNetworking::TryTakeSnapshot() {
    try {
        auto snapshot = TakeSnapshot();
        co_await snapshot;
    } catch (const std::exception& error) {
        Core::DevLog::LogException(Core::LogCategory::Orvane, error);
    }
}

Engine::Task<> OrvaneNetworking::Prepare(INetworkRequest& request, Engine::CancellationToken cancellation) {
    // Checked before the wait, because until Configure has run nothing would complete
    // configurationTask.
    if (!IsConfigured()) {
        throw std::logic_error("the backend client is not configured");
    }
    auto ready = Engine::WithCancellation(configurationTask.Wait(), cancellation);
    co_await ready;
    // After the wait, since the request may read the snapshot here.
    request.Prepare();
}

} // namespace Tolva::Backend
