#pragma once

#include "engine/platform/DeviceFacts.h"

#include <string>
#include <string_view>

namespace Tolva::Engine {

/// The machine that the game runs on, beyond its window and its sound. Main thread only.
class ISystem {
public:
    virtual ~ISystem() = default;

    virtual const DeviceFacts& Facts() const = 0;
    virtual bool IsInternetReachable() const = 0;

    /// Whether some installed program handles the link's scheme.
    virtual bool CanOpenUrl(std::string_view url) const = 0;
    /// Hands a link to the desktop, never through a shell. Text without a scheme opens nothing.
    virtual void OpenUrl(const std::string& url) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Shakes a controller, if there is one. The strengths of its slow and fast motors run from 0 to 1.
    virtual void Rumble(float low, float high, float seconds) = 0;
    /// Shows a desktop notification, if the desktop has a service for it.
    virtual void ShowNotification(const std::string& title, const std::string& body) = 0;
};

/// A link's scheme in lower case; empty when the text has none.
std::string SchemeOf(std::string_view url);

} // namespace Tolva::Engine
