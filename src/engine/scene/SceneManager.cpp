/*
 * Queues loads and unloads by registered name and carries them out together in the Scenes phase. A
 * batch runs in three steps: the requests in order, then the installers not yet started, then the
 * waiting tasks. A request that throws fails its own task or goes to the error log, and the rest
 * still run. UnloadAll passes the queue by and takes effect at once.
 */
#include "engine/scene/SceneManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tolva::Engine {

SceneManager::SceneManager(World& world)
    : world(world), frame(world.GetRuntime().On(Phase::Scenes).Subscribe([this] { CarryOutRequests(); })) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Register(std::string name, Composer composer) {
    definitions.push_back({std::move(name), std::move(composer)});
}

const std::string& SceneManager::NameAt(int buildIndex) const {
    return definitions.at(static_cast<std::size_t>(buildIndex)).name;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    requests.push_back({IndexOf(name), mode, std::nullopt});
}

Task<> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Enqueue(name, mode);
}

Task<> SceneManager::UnloadSceneAsync(std::string_view name) {
    return Enqueue(name, std::nullopt);
}

void SceneManager::UnloadAll() {
    while (!loaded.empty()) {
        Unload(loaded.size() - 1);
    }
}

Scene SceneManager::SceneAt(int index) const {
    return loaded.at(static_cast<std::size_t>(index)).scene;
}

// Called when a request is made, so an unknown name throws to the caller and not in a later frame.
// The index stays right because definitions are only appended. Of two with the same name, the
// first is found.
std::size_t SceneManager::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(definitions, name, &Definition::name);
    if (found == definitions.end()) {
        throw std::out_of_range(fmt::format("there is no scene \"{}\"", name));
    }
    return static_cast<std::size_t>(found - definitions.begin());
}

Task<> SceneManager::Enqueue(std::string_view name, std::optional<LoadSceneMode> mode) {
    const CompletionSource<> done;
    requests.push_back({IndexOf(name), mode, done});
    return done.Wait();
}

void SceneManager::CarryOutRequests() {
    // Requests made by composers, handlers or installers during the batch land in the emptied
    // queue and wait for the next one.
    const auto batch = std::exchange(requests, {});
    for (const Request& request : batch) {
        try {
            CarryOut(request);
        } catch (...) {
            if (!request.done || !request.done->SetException(std::current_exception())) {
                ErrorLog::Exception(std::current_exception());
            }
        }
    }
    for (LoadedScene& scene : loaded) {
        if (!std::exchange(scene.started, true) && scene.installer) {
            Guarded([&] { scene.installer->Start(); });
        }
    }
    // Comes last, so whoever awaits a load finds the installer started.
    for (const Request& request : batch) {
        if (request.done) {
            request.done->SetResult();
        }
    }
}

void SceneManager::CarryOut(const Request& request) {
    const Definition& definition = definitions[request.definition];
    if (request.mode) {
        if (request.mode == LoadSceneMode::Single) {
            UnloadAll();
        }
        SceneObject& root = world.CreateRoot(definition.name);
        const Scene scene{definition.name, root};
        try {
            loaded.push_back({scene, definition.composer(root)});
        } catch (...) {
            // The scene never reached the list, so UnloadAll would not find its half-built tree.
            root.Destroy();
            throw;
        }
        sceneLoaded.RaiseGuarded(scene);
    } else {
        // If a scene is loaded twice, the older copy goes.
        const auto found =
            std::ranges::find(loaded, definition.name, [](const auto& entry) { return entry.scene.name; });
        if (found == loaded.end()) {
            throw std::logic_error(fmt::format("the scene \"{}\" is not loaded", definition.name));
        }
        Unload(static_cast<std::size_t>(found - loaded.begin()));
    }
    // With A and B loaded, unloading A leaves B in front, and the event reports A and B. When the
    // last scene goes, no event is raised and the old value stays in place with an empty root.
    if (!loaded.empty() && loaded.front().scene.root != active.root) {
        const Scene previous = std::exchange(active, loaded.front().scene);
        activeSceneChanged.RaiseGuarded(previous, active);
    }
}

void SceneManager::Unload(std::size_t index) {
    // Taken out of the list first, so handlers no longer count it. The objects go before the
    // installer, whose services they may still use in OnDestroy.
    LoadedScene unloaded = std::move(loaded[index]);
    loaded.erase(loaded.begin() + static_cast<std::ptrdiff_t>(index));
    if (unloaded.scene.root) {
        unloaded.scene.root->Destroy();
    }
    unloaded.installer.reset();
    sceneUnloaded.RaiseGuarded(unloaded.scene);
}

} // namespace Tolva::Engine
