#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tolva::Sdk {

struct HelpDeskAccount {
    std::string url;
    std::string appId;
    std::string clientId;
};

/// The help desk: a screen on which the player writes a ticket to the support team.
class IHelpDeskSdk {
public:
    virtual ~IHelpDeskSdk() = default;

    virtual void SetAccount(HelpDeskAccount account) = 0;
    /// Goes with every ticket sent from now on, unseen by the player. Replaces a field with the same id.
    virtual void AddInvisibleCustomField(std::int64_t id, std::optional<std::string> value) = 0;

    /// Opens the screen with that text in its message box. Does nothing while the screen is up.
    virtual void OpenSupport(std::string text) = 0;
    /// True from `OpenSupport` until the player has left the screen.
    virtual bool IsSupportScreenActive() const = 0;
};

} // namespace Tolva::Sdk
