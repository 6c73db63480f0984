#pragma once

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Tolva::Engine {

/// The game's files, and loading by address. addresses.json maps each address to a file.
///
/// A loaded asset belongs to whoever holds it: it is freed with its last holder, and not loaded again before that.
class Assets : public AssetFiles {
public:
    explicit Assets(AssetFiles files);

    /// Says how a T is made from a file. The loader runs on a worker thread.
    template <typename T>
    void RegisterLoader(std::function<std::shared_ptr<T>(const AssetFiles& files, const std::string& name)> loader) {
        loaders[typeid(T)] = std::move(loader);
    }

    bool HasAddress(std::string_view address) const { return addresses.contains(address); }

    /// Fails with std::out_of_range for an unknown address, or with whatever the loader throws.
    template <typename T>
    Task<std::shared_ptr<T>> LoadAsync(std::string address) {
        auto loading = LoadAsync(std::move(address), typeid(T));
        auto asset = co_await loading;
        co_return std::static_pointer_cast<T>(std::move(asset));
    }

    Task<std::shared_ptr<void>> LoadAsync(std::string address, std::type_index type);

private:
    using Loader = std::function<std::shared_ptr<void>(const AssetFiles&, const std::string&)>;

    std::map<std::string, std::string, std::less<>> addresses;
    std::map<std::type_index, Loader> loaders;
    std::map<std::pair<std::string, std::type_index>, std::weak_ptr<void>> held;
};

} // namespace Tolva::Engine
