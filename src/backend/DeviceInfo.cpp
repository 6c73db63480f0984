/*
 * Gathers facts about the application and the device into one shared, read-only snapshot. Most are
 * read at once; the advertising id comes through a callback, and the coroutine waits for it before
 * it hands the snapshot out.
 */
#include "backend/DeviceInfo.h"

#include "device/native/NativeUtilities.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/ISystem.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

#include <utility>

namespace Tolva::Backend {

// The platform is taken by value, so the coroutine keeps its own copy across the wait; what its
// references name must outlive that wait.
Engine::Task<std::shared_ptr<const IDeviceInfo>> DeviceInfo::GetInfo(Platform platform) {
    const auto info = std::make_shared<DeviceInfo>();
    info->idfv = platform.native.VendorIdentifier();
    info->region = platform.native.CurrentLocaleRegionCode();
    info->acceptLanguages = platform.native.NetworkAcceptLanguages();
    info->device = platform.system.Facts().hardware.deviceModel;
    info->appVersion = platform.application.version;
    info->androidId = platform.native.RawAndroidId();
    info->timeZone = platform.native.TimeZoneId();

    const Engine::CompletionSource<std::optional<std::string>> advertisingId;
    platform.native.AdvertisingIdentifierAsync(
        [advertisingId, dispatcher = platform.runtime.Dispatcher()](std::optional<std::string> id) {
            // Posted, so the result is set from the dispatcher and not inside the bridge's
            // callback.
            dispatcher.Post([advertisingId, id = std::move(id)] { advertisingId.SetResult(id); });
        });
    auto answer = advertisingId.Wait();
    info->idfa = co_await answer;
    co_return info;
}

// An absent fact prints like an empty one.
std::string DeviceInfo::ToString() const {
    return fmt::format(
        "\nIdfv={}\nIdfa={}\nRegion={}\nDevice={}\nAppVersion={}\nAcceptLanguages={}\nAndroidId={}\nTimeZoneId={}\n",
        idfv.value_or(""), idfa.value_or(""), region.value_or(""), device.value_or(""), appVersion.value_or(""),
        acceptLanguages.value_or(""), androidId.value_or(""), timeZone.value_or(""));
}

} // namespace Tolva::Backend
