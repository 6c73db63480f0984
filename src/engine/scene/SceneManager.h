#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {

class SceneObject;
class World;

enum class LoadSceneMode { Single, Additive };

/// The services that live as long as one scene. It is destroyed after the scene's objects.
class ISceneInstaller {
public:
    virtual ~ISceneInstaller() = default;

    /// Called once every scene that was asked for in the same frame is composed, before their components start.
    virtual void Start() {}
};

/// A loaded scene, as a value.
struct Scene {
    std::string name;
    Handle<SceneObject> root; ///< Empty once the scene is unloaded.
};

/// Loads and unloads the scenes that the application has registered.
///
/// Requests are carried out in order when the next frame begins, whether or not their tasks are kept. A name or a
/// build index that was never registered throws std::out_of_range at once.
class SceneManager {
public:
    /// Builds a scene's objects under its root and returns its installer, if it has one.
    using Composer = std::function<std::unique_ptr<ISceneInstaller>(SceneObject& root)>;

    explicit SceneManager(World& world);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    /// The order of registration gives the build indices.
    void Register(std::string name, Composer composer);
    const std::string& NameAt(int buildIndex) const;

    void LoadScene(std::string_view name, LoadSceneMode mode);
    Task<> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    /// The task fails with std::logic_error when the scene is not loaded by then.
    Task<> UnloadSceneAsync(std::string_view name);
    /// Unloads every scene now, the newest first.
    void UnloadAll();

    int SceneCount() const { return static_cast<int>(loaded.size()); }
    /// In the order of loading. The first is the active scene.
    Scene SceneAt(int index) const;

    const Event<const Scene&>& SceneLoaded() const { return sceneLoaded; }
    const Event<const Scene&>& SceneUnloaded() const { return sceneUnloaded; }
    /// The previous scene, nameless when there was none, and the current one.
    const Event<const Scene&, const Scene&>& ActiveSceneChanged() const { return activeSceneChanged; }

private:
    struct Definition {
        std::string name;
        Composer composer;
    };

    struct LoadedScene {
        Scene scene;
        std::unique_ptr<ISceneInstaller> installer;
        bool started = false;
    };

    struct Request {
        std::size_t definition;
        std::optional<LoadSceneMode> mode; // None for an unload.
        std::optional<CompletionSource<>> done;
    };

    std::size_t IndexOf(std::string_view name) const;
    Task<> Enqueue(std::string_view name, std::optional<LoadSceneMode> mode);
    void CarryOutRequests();
    void CarryOut(const Request& request);
    void Unload(std::size_t index);

    World& world;
    std::vector<Definition> definitions;
    std::vector<LoadedScene> loaded;
    std::vector<Request> requests;
    Scene active;
    Event<const Scene&> sceneLoaded;
    Event<const Scene&> sceneUnloaded;
    Event<const Scene&, const Scene&> activeSceneChanged;
    Subscription frame;
};

} // namespace Tolva::Engine
