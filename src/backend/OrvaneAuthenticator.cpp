/*
 * Builds the headers that identify the application, the device and the caller on a backend
 * request. The user agent is composed in the constructor, the language list on the first request,
 * and the time anew for each request. The first request therefore needs a device snapshot, or
 * RequireDeviceInfo throws.
 */
#include "backend/OrvaneAuthenticator.h"

#include "backend/OrvaneNetworking.h"
#include "core/logging/DevLog.h"
#include "device/native/NativeUtilities.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/ISystem.h"
#include "engine/runtime/IsoTime.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

#include <utility>

namespace Tolva::Backend {
namespace {

/// Without all from the first "(" to the last ")", or to the end when it is never closed.
std::string WithoutBrackets(std::string text) {
    // "Tab (a) (b) x" has open 4 and close 10, so 7 characters go and "Tab  x" stays, with both
    // spaces. In ")x(y" the last ")" comes before the "(", so all from the "(" goes.
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open != text.npos) {
        text.erase(open, close != text.npos && close > open ? close - open + 1 : text.npos);
    }
    return text;
}

std::string UserAgent(const Platform& platform) {
    std::string model = platform.system.Facts().hardware.deviceModel;
    // A slash parts the platform from the model in the result, so the model may not bring its own.
    std::erase(model, '/');
    return fmt::format("{}/{} (build: {}; {}/{}; {}) {}", platform.application.identifier, platform.application.version,
                       platform.native.AppBuildNumber(), platform.native.DevicePlatform(), WithoutBrackets(model),
                       WithoutBrackets(platform.native.OperatingSystem()), OrvaneAuthenticator::SDK_VERSION);
}

std::string ClientTime(const Engine::Clock& clock) {
    // Cut to whole seconds first, so the UTC and local times describe the same instant.
    const Engine::UtcTime now = std::chrono::floor<std::chrono::seconds>(clock.UtcNow());
    return Engine::FormatIsoTime(now, clock.ToLocal(now));
}

} // namespace

OrvaneAuthenticator::OrvaneAuthenticator(std::string accessToken, const OrvaneNetworking& networking)
    : networking(networking), accessToken(std::move(accessToken)), userAgent(UserAgent(networking.GetPlatform())) {
    Core::DevLog::Info(Core::LogCategory::Orvane, "user-agent: " + userAgent);
}

Engine::HttpRequest& OrvaneAuthenticator::Authenticate(Engine::HttpRequest& request) {
    // Not possible in the constructor, which runs before the first snapshot is taken. An absent
    // list is kept as an empty string, and later snapshots do not change it.
    if (!acceptLanguage) {
        acceptLanguage = networking.RequireDeviceInfo().AcceptLanguages().value_or("");
    }
    request.SetHeader("Accept-Language", *acceptLanguage);
    request.SetHeader("Authorization", "Bearer " + accessToken);
    request.SetHeader("Accept", "application/json");
    request.SetHeader("User-Agent", userAgent);
    request.SetHeader("Accept-Encoding", "gzip;q=1.0, compress;q=0.5");
    request.SetHeader("X-Client-Time", ClientTime(networking.GetPlatform().runtime.GetClock()));
    return request;
}

} // namespace Tolva::Backend
