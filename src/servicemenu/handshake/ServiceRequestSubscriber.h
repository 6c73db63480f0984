#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tolva::Engine {
class SettingsSection;
}

namespace Tolva::ServiceMenu {

/// The settings' "service_menu" section.
struct ServiceMenuSettings {
    /// The secret that the game and the companion share. Without it no exchange starts.
    std::string proofText;

    void Read(Engine::SettingsSection& section);
};

/// The arithmetic of the handshake: a fresh key, and the token that only a holder of the proof text can make of it.
class ServiceRequestSubscriber {
public:
    static constexpr std::string_view LATEST_VERSION = "1.0";

    explicit ServiceRequestSubscriber(std::string proofText) : proofText(std::move(proofText)) {}

    static std::string GenerateKey();
    /// Nothing for an unknown version, or without a proof text.
    std::optional<std::string> Subscribe(std::string_view key, std::string_view version) const;
    static std::string MD5Hash(std::string_view text);

private:
    std::string proofText;
};

} // namespace Tolva::ServiceMenu
