#pragma once

#include "engine/platform/DeviceSettings.h"
#include "engine/platform/ISystem.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Tolva::Engine {

class Window;

/// The user's directories, as the XDG variables name them.
namespace Xdg {

std::filesystem::path DataHome();
std::filesystem::path ConfigHome();
std::filesystem::path CacheHome();

} // namespace Xdg

/// The system's language as a language tag, such as "de-AT" for LANG=de_AT.UTF-8. A country that makes no tag with the
/// language, as the empty one of "de_", is left out; without a language, or for "C" or "POSIX", the default facts'.
std::string SystemLocale();

/// A Linux desktop. The window must outlive it.
class DesktopSystem final : public ISystem {
public:
    /// `name` signs its notifications, and `folderName` is the application's folder in the user's cache.
    DesktopSystem(std::string name, const std::string& folderName, const Window& window, DeviceSettings settings);
    DesktopSystem(const DesktopSystem&) = delete;
    DesktopSystem& operator=(const DesktopSystem&) = delete;
    ~DesktopSystem() override;

    const DeviceFacts& Facts() const override { return facts; }
    bool IsInternetReachable() const override;
    bool CanOpenUrl(std::string_view url) const override;
    void OpenUrl(const std::string& url) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void Rumble(float low, float high, float seconds) override;
    void ShowNotification(const std::string& title, const std::string& body) override;

private:
    /// Starts a program without a shell and without waiting for it. False when it is not installed.
    bool Spawn(std::vector<std::string> arguments);

    std::string name;
    DeviceSettings settings;
    DeviceFacts facts;
    std::vector<pid_t> children;
    bool hasJoysticks = false;
};

} // namespace Tolva::Engine
