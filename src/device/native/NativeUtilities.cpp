/*
 * Makes the Android shim on first use and hands it to the forwarding methods.
 */
#include "device/native/NativeUtilities.h"

#include "device/native/ShimAndroid.h"

namespace Tolva::Device {

NativeUtilities::NativeUtilities(Sdk::IActivity& currentActivity, std::string deviceUniqueIdentifier)
    : currentActivity(currentActivity), deviceUniqueIdentifier(std::move(deviceUniqueIdentifier)) {}

const INativeShim& NativeUtilities::Shim() const {
    // Threads that arrive together wait for one shim; if making it throws, the next call tries
    // again.
    std::call_once(shimMade, [this] { shim = std::make_unique<ShimAndroid>(currentActivity, deviceUniqueIdentifier); });
    return *shim;
}

} // namespace Tolva::Device
