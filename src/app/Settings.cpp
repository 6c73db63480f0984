/*
 * Turns one JSON file into the launch settings. Load picks the path, reads the text and has the
 * parsed tree converted to a Settings, while Read pairs each section key with its field.
 */
#include "app/Settings.h"

#include "app/Identity.h"
#include "engine/platform/DesktopSystem.h"
#include "engine/platform/SettingsSection.h"
#include "engine/runtime/Json.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tolva::App {

void Settings::Read(Engine::SettingsSection& section) {
    section.Read("backend", backend);
    section.Read("remote_config", remoteConfig);
    section.Read("analytics", analytics);
    section.Read("attribution", attribution);
    section.Read("device", device);
    section.Read("service_menu", serviceMenu);
    section.Read("ads", ads);
    section.Read("header_bidding", headerBidding);
    section.Read("consent", consent);
    section.Read("native", native);
    section.Read("notifications", notifications);
    section.Read("support", support);
    section.Read("help_desk", helpDesk);
    section.Read("review", review);
}

Settings Settings::Load(const std::optional<std::filesystem::path>& file) {
    const std::filesystem::path path = file ? *file : Engine::Xdg::ConfigHome() / Identity::FOLDER / "settings.json";
    // Only the default path may be missing, and then default settings are returned. A given path
    // skips this test, so its absence is left to ReadFile. The error_code overload of exists
    // returns false when the check itself fails, so that also ends in defaults.
    if (std::error_code error; !file && !std::filesystem::exists(path, error)) {
        return {};
    }
    const std::string text = Engine::ReadFile(path);
    try {
        return Engine::SettingsSection::Parse<Settings>(Engine::ParseJson(text));
    } catch (const std::runtime_error& error) {
        // Puts the path in front of a parse error, as in "a.json: message". ReadFile runs outside
        // this try, so its errors pass through unchanged.
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

} // namespace Tolva::App
