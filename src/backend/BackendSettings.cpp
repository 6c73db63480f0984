/*
 * Reads the backend's base URL and token from a settings section and gives the URL its closing
 * slash.
 */
#include "backend/BackendSettings.h"

#include "engine/platform/SettingsSection.h"

#include <stdexcept>

namespace Tolva::Backend {

void BackendSettings::Read(Engine::SettingsSection& section) {
    std::string url;
    section.Read("base_url", url);
    // Read before the early return, so a token is taken even when no URL is set.
    section.Read("token", token);
    if (url.empty()) {
        return;
    }
    try {
        baseUrl.emplace(url.ends_with('/') ? url : url + '/');
    } catch (const std::invalid_argument&) {
        section.Reject("base_url", "must be a URL");
    }
    if (!baseUrl->IsSecureHttp()) {
        section.Reject("base_url", "must be an https:// URL, or http:// on this machine");
    }
}

} // namespace Tolva::Backend
