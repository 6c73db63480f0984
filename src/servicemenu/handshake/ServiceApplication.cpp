/*
 * Reaches the companion through its URL scheme: it asks the platform whether such a link can be
 * opened, and opens one to send a request.
 */
#include "servicemenu/handshake/ServiceApplication.h"

#include "device/native/NativeUtilities.h"
#include "engine/platform/ISystem.h"
#include "engine/runtime/ErrorLog.h"

namespace Tolva::ServiceMenu {

std::optional<std::string> ServiceApplication::Subscribe(ServiceMenuAction action, const ApplicationInfo& host) const {
    const std::string_view version = ServiceRequestSubscriber::LATEST_VERSION;
    const std::string key = ServiceRequestSubscriber::GenerateKey();
    auto token = subscriber.Subscribe(key, version);
    const auto request = ApplicationUris(host).BuildSubscribeRequest(action, *this, version, key);
    // The token is missing when the subscriber refuses, and the request when its pieces make no
    // link. Testing all this before OpenUrl means that a returned token goes with a request handed
    // to the system.
    if (!token || !request || !nativeUtilities.CanOpenURL(request->ToString())) {
        return std::nullopt;
    }
    system.OpenUrl(request->ToString());
    return token;
}

bool ServiceApplication::IsInstalled() const {
    try {
        return nativeUtilities.CanOpenURL(info.urlScheme + "://testInstall");
    } catch (const std::exception& exception) {
        Engine::ErrorLog::Error(Engine::Describe(exception));
        return false;
    }
}

} // namespace Tolva::ServiceMenu
