/*
 * Turns a permission into its enumerator's spelling by position, so the array must follow the
 * enum's order.
 */
#include "sdk/notifications/INotificationSdk.h"

#include <array>

namespace Tolva::Sdk {

std::string_view Name(NotificationPermission permission) {
    constexpr std::array NAMES = {"NotRequested", "Allowed", "Denied", "DeniedDontAskAgain", "RequestPending"};
    return NAMES.at(static_cast<std::size_t>(permission));
}

} // namespace Tolva::Sdk
