/*
 * Makes an exchange's key and works out the token expected for it, the MD5 of the key followed by
 * the proof text, in hex.
 */
#include "servicemenu/handshake/ServiceRequestSubscriber.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/SettingsSection.h"

#include <algorithm>
#include <cctype>

namespace Tolva::ServiceMenu {

void ServiceMenuSettings::Read(Engine::SettingsSection& section) {
    section.Read("proof_text", proofText);
}

std::string ServiceRequestSubscriber::GenerateKey() {
    std::string key = Engine::NewUuid();
    // The letter is unsigned because toupper is undefined for negative values.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return key;
}

std::optional<std::string> ServiceRequestSubscriber::Subscribe(std::string_view key, std::string_view version) const {
    // With no token from here, ServiceApplication sends no request.
    if (version != LATEST_VERSION || proofText.empty()) {
        return std::nullopt;
    }
    return MD5Hash(std::string(key) + proofText);
}

std::string ServiceRequestSubscriber::MD5Hash(std::string_view text) {
    return Engine::ToHex(Engine::Md5(text));
}

} // namespace Tolva::ServiceMenu
