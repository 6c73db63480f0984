/*
 * Ties the backend client to the life of the game. Waking makes the storage folder, sets the
 * production server and subscribes to pause and focus; each update compares the network state with
 * the last one seen. Configure passes the options on to OrvaneNetworking, and a return from the
 * background starts a new device snapshot there.
 */
#include "backend/OrvaneCore.h"

#include "core/logging/DevLog.h"
#include "device/native/NativeUtilities.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"

#include <stdexcept>
#include <utility>

namespace Tolva::Backend {
namespace {

using Core::LogCategory;

// The folder is named after the application identifier, below the support directory. Without a
// support directory there is no path, and the constructor then has nothing to check.
std::optional<std::filesystem::path> StorageDirectoryOf(const Platform& platform) {
    const std::optional<std::string> support = platform.native.DirectoryPath(Device::Directory::ApplicationSupport);
    return support ? std::optional(std::filesystem::path(*support) / platform.application.identifier) : std::nullopt;
}

// Unlike the check in the constructor, a failure here is logged and becomes an absent directory,
// so waking goes on.
std::optional<std::filesystem::path> MakeStorageDirectory(const Platform& platform) {
    try {
        std::optional<std::filesystem::path> directory = StorageDirectoryOf(platform);
        if (directory) {
            Engine::MakeOwnFolder(*directory);
        }
        return directory;
    } catch (const std::exception& error) {
        Core::DevLog::LogException(LogCategory::Orvane, error);
        return std::nullopt;
    }
}

} // namespace

OrvaneCore::OrvaneCore(OrvaneCoreOptions options, OrvaneNetworking& networking)
    : options(std::move(options)), networking(networking) {
    // As the game starts, so that a link, a pipe or a device in the folder's place ends it with one line.
    if (const auto directory = StorageDirectoryOf(networking.GetPlatform())) {
        Engine::CheckOwnFolder(*directory);
    }
}

Engine::Task<> OrvaneCore::Configure() {
    Core::DevLog::Debug(LogCategory::Orvane, "core start configure");
    // Set before the wait, so SetServer is refused from here on, while the configuration is still
    // running too.
    isConfigured = true;
    const OrvaneNetworking::Configuration configuration{options.authorizationToken, options.server};
    auto configuring = networking.Configure(configuration);
    co_await configuring;
    Core::DevLog::Debug(LogCategory::Orvane, "core configured");
}

void OrvaneCore::SetServer(OrvaneNetworking::Server server) {
    if (isConfigured) {
        Core::DevLog::Error(LogCategory::Orvane, "Update server before calling Configure");
        throw std::logic_error("the backend core is already configured");
    }
    options.server = server;
}

// Called on waking, so it replaces a server set earlier. One set between waking and Configure
// holds. The token is left alone.
void OrvaneCore::ConfigureEnvironment() {
    options.environment = OrvaneCoreEnvironment::Production;
    options.server = OrvaneNetworking::Server::Production;
}

void OrvaneCore::OnAwake() {
    storageDirectory = MakeStorageDirectory(networking.GetPlatform());
    ConfigureEnvironment();
    // The starting point for Update, whose first call then reports only a change since waking.
    networkReachability = CurrentReachability();

    const Engine::Lifecycle& lifecycle = networking.GetPlatform().runtime.GetLifecycle();
    // Both handlers capture this, so OnDestroy has to clear the subscriptions.
    subscriptions += lifecycle.PauseChanged().Subscribe([this](bool isPaused) { OnApplicationPause(isPaused); });
    subscriptions += lifecycle.FocusChanged().Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void OrvaneCore::Update() {
    const NetworkReachability current = CurrentReachability();
    // Stores the new state and compares the old one in one step. Going from ViaLocalAreaNetwork to
    // NotReachable raises the event once; the next update finds them equal and stays silent.
    if (std::exchange(networkReachability, current) != current) {
        internetConnectionChanged.Raise(current);
    }
}

void OrvaneCore::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        wasPaused = true;
        applicationPaused.Raise();
    }
}

void OrvaneCore::OnApplicationFocus(bool hasFocus) {
    // The flag is cleared only when focus is gained. Pause, focus lost, focus gained raises the
    // event once; a further gain without a pause does nothing.
    if (hasFocus && std::exchange(wasPaused, false)) {
        applicationFocused.Raise();
        // Starts the refresh and does not wait for it, so the earlier snapshot stays in use until
        // the new one arrives.
        networking.UpdateDeviceInfo();
    }
}

NetworkReachability OrvaneCore::CurrentReachability() const {
    const bool isReachable = networking.GetPlatform().runtime.GetLifecycle().IsInternetReachable();
    return isReachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

} // namespace Tolva::Backend
