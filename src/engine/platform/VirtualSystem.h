/*
 * Stands in for the platform with plain members. Questions are answered from `facts`,
 * `internetReachable` and `handledSchemes`, which the constructor fills from the settings.
 * Requests end up in `clipboard` and the three lists, where a caller can read them back directly.
 */
#pragma once

#include "engine/platform/DeviceSettings.h"
#include "engine/platform/ISystem.h"

#include <string>
#include <vector>

namespace Tolva::Engine {

/// The fixed machine of the driver and the tests. It does nothing for real, and notes what it was asked to do.
class VirtualSystem final : public ISystem {
public:
    struct Notification {
        std::string title;
        std::string body;
    };

    // The arguments of one `Rumble` call, kept as they came, without clamping.
    struct Shake {
        float low;
        float high;
        float seconds;
    };

    VirtualSystem(const DeviceSettings& settings, const std::filesystem::path& cacheDirectory);

    const DeviceFacts& Facts() const override { return facts; }
    bool IsInternetReachable() const override { return internetReachable; }
    bool CanOpenUrl(std::string_view url) const override;
    void OpenUrl(const std::string& url) override;
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void Rumble(float low, float high, float seconds) override { shakes.push_back({low, high, seconds}); }
    void ShowNotification(const std::string& title, const std::string& body) override {
        notifications.push_back({title, body});
    }

    DeviceFacts facts;
    bool internetReachable;
    std::vector<std::string> handledSchemes;
    std::string clipboard;
    // This list and the two below grow in call order, and nothing in the class empties them.
    std::vector<std::string> openedUrls;
    std::vector<Shake> shakes;
    std::vector<Notification> notifications;
};

} // namespace Tolva::Engine
