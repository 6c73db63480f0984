#pragma once

#include "core/scenes/SceneIdentifier.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/SceneManager.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Tolva::Core {

/// The engine's scenes by identifier, with a stack of scenes pushed over the others.
/// As with the engine's own, a load or an unload is carried out whether or not its task is kept.
class TolvaSceneManager {
public:
    /// A scene's identifier, its build index, or a member of an enumeration taken as the index.
    class SceneKey;

    /// `unloadUnusedAssets` frees what nothing uses any more. It is called after each unload outside a batch.
    TolvaSceneManager(Engine::SceneManager& scenes, std::function<void()> unloadUnusedAssets);

    const Engine::Event<const SceneIdentifier&>& SceneLoaded() const { return sceneLoaded; }
    const Engine::Event<const SceneIdentifier&>& SceneUnloaded() const { return sceneUnloaded; }
    /// The previous scene and the current one.
    const Engine::Event<const SceneIdentifier&, const SceneIdentifier&>& ActiveSceneChanged() const {
        return activeSceneChanged;
    }

    /// Loads a scene over the others and, once it is there, puts it on the stack.
    Engine::Task<> PushSceneAsync(const SceneIdentifier& identifier);
    /// Unloads the top of the stack. Throws std::out_of_range when the stack is empty.
    Engine::Task<> PopSceneAsync();

    void LoadScene(const SceneKey& scene, Engine::LoadSceneMode mode);
    Engine::Task<> LoadSceneAsync(const SceneKey& scene, Engine::LoadSceneMode mode);
    Engine::Task<> UnloadSceneAsync(const SceneKey& scene);

    /// Runs an action with the freeing of assets held back, so that those of a scene survive its reload.
    /// If the action fails it stays held back, until a later batch succeeds.
    Engine::Task<> BatchAsync(std::function<Engine::Task<>()> action);
    void UnloadUnusedAssets() const { unloadUnusedAssets(); }

private:
    Engine::Task<> PushWhenLoaded(Engine::Task<> load, SceneIdentifier identifier, Engine::CompletionSource<> pushed);

    Engine::SceneManager& scenes;
    std::function<void()> unloadUnusedAssets;
    bool shouldUnloadResources = true;
    std::vector<SceneIdentifier> sceneStack;
    Engine::Event<const SceneIdentifier&> sceneLoaded;
    Engine::Event<const SceneIdentifier&> sceneUnloaded;
    Engine::Event<const SceneIdentifier&, const SceneIdentifier&> activeSceneChanged;
    Engine::Subscriptions subscriptions;
    Engine::TaskScope tasks;
};

class TolvaSceneManager::SceneKey {
public:
    // NOLINTBEGIN(*-explicit-*)
    SceneKey(const SceneIdentifier& identifier) : name(identifier.Value()) {}
    SceneKey(int buildIndex) : buildIndex(buildIndex) {}
    template <typename Enum>
    requires std::is_enum_v<Enum> SceneKey(Enum buildIndex) : buildIndex(static_cast<int>(buildIndex)) {}
    // NOLINTEND(*-explicit-*)

    const std::string& NameIn(const Engine::SceneManager& scenes) const {
        return buildIndex ? scenes.NameAt(*buildIndex) : name;
    }

private:
    std::string name;
    std::optional<int> buildIndex;
};

} // namespace Tolva::Core
