#include "engine/platform/LaunchRequest.h"

#include "engine/net/Uri.h"
#include "engine/runtime/Lifecycle.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace Tolva::Engine {

namespace {

constexpr std::string_view NOTIFICATION = std::string_view("\0notification ", 14);

} // namespace

std::vector<std::string> LaunchRequest::ToMessages() const {
    std::vector<std::string> messages;
    if (!link.empty() || !notificationId) {
        messages.push_back(link); // An empty one still brings the running game to the front.
    }
    if (notificationId) {
        messages.push_back(std::string(NOTIFICATION) + std::to_string(*notificationId));
    }
    return messages;
}

std::optional<LaunchRequest> LaunchRequest::FromMessage(std::string message) {
    if (message.empty()) {
        return LaunchRequest{};
    }
    if (!message.starts_with('\0')) {
        try {
            static_cast<void>(Uri(message));
        } catch (const std::invalid_argument&) {
            return std::nullopt;
        }
        return LaunchRequest{.link = std::move(message)};
    }
    if (message.starts_with(NOTIFICATION)) {
        const std::string_view digits = std::string_view(message).substr(NOTIFICATION.size());
        int id = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (error == std::errc() && end == digits.data() + digits.size()) {
            return LaunchRequest{.notificationId = id};
        }
    }
    return std::nullopt;
}

void LaunchRequest::DeliverTo(Lifecycle& lifecycle) const {
    if (notificationId) {
        lifecycle.OpenFromNotification(*notificationId);
    }
    if (!link.empty()) {
        lifecycle.ActivateDeepLink(link);
    }
}

} // namespace Tolva::Engine
