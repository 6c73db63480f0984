#pragma once

#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace Tolva::Core {

/// A cache in front of the engine's assets: each address is loaded once, and kept until it is unloaded.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    /// Gives null when the load fails or the asset is of another type. Dropping the task does not stop the load.
    template <typename T>
    Engine::Task<std::shared_ptr<const T>> LoadAssetAsync(std::string address) {
        auto load = LoadUntypedAsync(std::move(address), typeid(T));
        const std::shared_ptr<const void> asset = co_await load;
        co_return std::static_pointer_cast<const T>(asset);
    }

    /// Drops the address from the cache for all its users. The asset itself goes when its last holder lets go.
    virtual void UnloadAsset(const std::string& address) = 0;

    virtual bool IsLocalAssetExist(const std::string& address) = 0;
    virtual Engine::Task<bool> IsAssetExistAsync(std::string address) = 0;

protected:
    virtual Engine::Task<std::shared_ptr<const void>> LoadUntypedAsync(std::string address, std::type_index type) = 0;
};

namespace AssetProviderExtensions {

/// A load that the caller can abandon: once the token is cancelled, the address is unloaded and the task gives null.
template <typename T>
Engine::Task<std::shared_ptr<const T>> LoadAssetWithCancellation(IAssetProvider& assetProvider, std::string address,
                                                                 Engine::CancellationToken token) {
    try {
        auto load = Engine::WithCancellation(assetProvider.LoadAssetAsync<T>(address), token);
        co_return co_await load;
    } catch (const Engine::OperationCanceled&) {
        assetProvider.UnloadAsset(address);
    }
    co_return nullptr;
}

} // namespace AssetProviderExtensions
} // namespace Tolva::Core
