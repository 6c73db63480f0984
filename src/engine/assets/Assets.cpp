/*
 * Looks up an address and its type's loader, runs the loader on a worker and keeps a weak pointer
 * in held, so that later requests share an asset still in use.
 */
#include "engine/assets/Assets.h"

#include "engine/runtime/Json.h"
#include "engine/runtime/Waits.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tolva::Engine {

Assets::Assets(AssetFiles files) : AssetFiles(std::move(files)) {
    const Json table = ReadJson("addresses.json");
    for (const auto& [address, name] : table.items()) {
        addresses[address] = name;
    }
}

Task<std::shared_ptr<void>> Assets::LoadAsync(std::string address, std::type_index type) {
    const auto entry = addresses.find(address);
    if (entry == addresses.end()) {
        throw std::out_of_range(fmt::format("no asset has the address \"{}\"", address));
    }
    const auto loader = loaders.find(type);
    if (loader == loaders.end()) {
        throw std::logic_error(fmt::format("no loader is registered for the type asked of \"{}\"", address));
    }
    std::weak_ptr<void>& shared = held[std::pair(address, type)];
    if (auto asset = shared.lock()) {
        co_return asset;
    }
    // The worker gets copies, and so never touches the maps.
    auto loading = RunOnWorker(
        [load = loader->second, files = AssetFiles(Root()), name = entry->second] { return load(files, name); });
    const auto asset = co_await loading;
    // Two requests may load the same asset at once; the second to finish then drops its own copy
    // for the first one's, if that is still held. The reference survives the wait because
    // inserting into a std::map moves no entry.
    if (shared.expired()) {
        shared = asset;
    }
    co_return shared.lock();
}

} // namespace Tolva::Engine
