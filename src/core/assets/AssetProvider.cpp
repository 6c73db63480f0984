/*
 * Shares one load per address among all who ask for it, and keeps the asset until it is unloaded.
 * HandleFor finds or starts the load, Load settles it, and LoadUntypedAsync waits on its outcome.
 * This relies on copies of a Handle sharing one outcome.
 */
#include "core/assets/AssetProvider.h"

#include "core/logging/DevLog.h"
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <exception>

namespace Tolva::Core {

Engine::Task<AssetProvider::Asset> AssetProvider::LoadUntypedAsync(std::string address, std::type_index type) {
    const Handle handle = HandleFor(address, type);
    Asset asset = co_await handle.outcome.Wait();
    // The first request fixes the type for an address; a later one with another type gets null,
    // not a second load.
    if (handle.type != type) {
        asset.reset();
    }
    co_return asset;
}

AssetProvider::Handle AssetProvider::HandleFor(const std::string& address, std::type_index type) {
    if (const auto cached = cache.find(address); cached != cache.end()) {
        return cached->second;
    }
    if (const auto loading = loadingOperations.find(address); loading != loadingOperations.end()) {
        return loading->second;
    }
    Handle handle{type, {}};
    // Registered before the start, so that a Load which finishes at once finds its entry to erase.
    loadingOperations.emplace(address, handle);
    tasks.Start(Load(address, handle));
    return handle;
}

Engine::Task<> AssetProvider::Load(std::string address, Handle handle) {
    Asset asset;
    try {
        auto loading = assets.LoadAsync(address, handle.type);
        asset = co_await loading;
    } catch (const std::exception& error) {
        DevLog::Error(
            fmt::format("An error has occurred while loading asset with address: {0}: {1}", address, error.what()));
    }
    // The maps are settled before SetResult wakes the waiters. A failed load is not cached, so the
    // next request tries again.
    loadingOperations.erase(address);
    const bool wasUnloaded = unloadingRequests.erase(address) > 0;
    // After an unload in mid-flight the waiters still receive the asset, but it is not cached.
    if (asset && !wasUnloaded) {
        cache.emplace(address, handle);
    }
    handle.outcome.SetResult(asset);
}

void AssetProvider::UnloadAsset(const std::string& address) {
    // Drops only the provider's own reference; callers keep theirs. A load in flight is marked
    // instead, for Load to act on.
    if (cache.erase(address) == 0 && loadingOperations.contains(address)) {
        unloadingRequests.insert(address);
    }
}

bool AssetProvider::IsLocalAssetExist(const std::string& address) {
    // Only a found address is remembered; a miss is looked up again next time.
    if (!existingAssets.contains(address) && assets.HasAddress(address)) {
        existingAssets.insert(address);
    }
    return existingAssets.contains(address);
}

// Every address is in a table in memory, so there is nothing to wait for and nothing that can fail.
Engine::Task<bool> AssetProvider::IsAssetExistAsync(std::string address) {
    co_return IsLocalAssetExist(address);
}

} // namespace Tolva::Core
