#pragma once

#include "backend/OrvaneNetworking.h"
#include "core/utilities/Singleton.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Tolva::Backend {

enum class OrvaneCoreEnvironment { Production = 0, Sandbox = 1 };
enum class OrvaneCoreConfig { Development = 0, QA = 1, Production = 2 };

namespace OrvaneCoreConfigExtensions {

constexpr OrvaneCoreConfig CurrentConfig() {
    return OrvaneCoreConfig::Production;
}

} // namespace OrvaneCoreConfigExtensions

struct OrvaneCoreOptions {
    OrvaneCoreEnvironment environment = OrvaneCoreEnvironment::Production;
    OrvaneNetworking::Server server = OrvaneNetworking::Server::Production;
    std::string authorizationToken;
};

/// The engine tells only whether there is a network, which then counts as a local one.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Anchors the backend client in the running game: holds its options and its directory, configures it, and has it
/// refresh the device snapshot on every return from the background.
class OrvaneCore final : public Core::Singleton<OrvaneCore> {
public:
    /// It wakes on the production server, whatever the options say.
    /// Throws std::runtime_error when a link, a pipe or a device stands where its folder belongs.
    OrvaneCore(OrvaneCoreOptions options, OrvaneNetworking& networking);

    /// Fails as OrvaneNetworking::Configure does; the core counts as configured all the same.
    Engine::Task<> Configure();
    /// Throws std::logic_error once Configure has been called.
    void SetServer(OrvaneNetworking::Server server);
    void ConfigureEnvironment();

    OrvaneNetworking& Networking() const { return networking; }
    const OrvaneCoreOptions& Options() const { return options; }
    bool IsConfigured() const { return isConfigured; }
    /// Absent when it could not be made.
    const std::optional<std::filesystem::path>& StorageDirectory() const { return storageDirectory; }

    const Engine::Event<>& ApplicationPaused() const { return applicationPaused; }
    /// Raised when the focus returns after a pause.
    const Engine::Event<>& ApplicationFocused() const { return applicationFocused; }
    const Engine::Event<NetworkReachability>& InternetConnectionChanged() const { return internetConnectionChanged; }

private:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override { subscriptions.Clear(); }
    void OnApplicationPause(bool isPaused);
    void OnApplicationFocus(bool hasFocus);
    NetworkReachability CurrentReachability() const;

    OrvaneCoreOptions options;
    OrvaneNetworking& networking;
    bool wasPaused = false;
    bool isConfigured = false;
    NetworkReachability networkReachability = NetworkReachability::ViaLocalAreaNetwork;
    std::optional<std::filesystem::path> storageDirectory;
    Engine::Event<> applicationPaused;
    Engine::Event<> applicationFocused;
    Engine::Event<NetworkReachability> internetConnectionChanged;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Backend
