#pragma once

#include "contracts/core/IAssetProvider.h"

#include <map>
#include <set>

namespace Tolva::Engine {
class Assets;
}

namespace Tolva::Core {

class AssetProvider final : public IAssetProvider {
public:
    explicit AssetProvider(Engine::Assets& assets) : assets(assets) {}

    void UnloadAsset(const std::string& address) override;
    bool IsLocalAssetExist(const std::string& address) override;
    Engine::Task<bool> IsAssetExistAsync(std::string address) override;

private:
    using Asset = std::shared_ptr<const void>;

    /// One load, in flight or complete. It keeps its asset in memory.
    struct Handle {
        std::type_index type;
        Engine::CompletionSource<Asset> outcome;
    };

    Engine::Task<Asset> LoadUntypedAsync(std::string address, std::type_index type) override;
    Handle HandleFor(const std::string& address, std::type_index type);
    Engine::Task<> Load(std::string address, Handle handle);

    Engine::Assets& assets;
    std::map<std::string, Handle> cache;
    std::map<std::string, Handle> loadingOperations;
    std::set<std::string> unloadingRequests;
    std::set<std::string> existingAssets;
    Engine::TaskScope tasks; // Loads run here, so that one caller who gives up does not end the load for the others.
};

} // namespace Tolva::Core
