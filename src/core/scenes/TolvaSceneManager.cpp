/*
 * Wraps the engine's scene manager, passing its events on with identifiers in place of scenes and
 * resolving each key to a name before a call. Unloads free unused assets unless a batch is
 * running. Pushed scenes are loaded over the others and remembered on a stack, from which popping
 * takes the latest.
 */
#include "core/scenes/TolvaSceneManager.h"

#include <stdexcept>
#include <utility>

namespace Tolva::Core {

TolvaSceneManager::TolvaSceneManager(Engine::SceneManager& scenes, std::function<void()> unloadUnusedAssets)
    : scenes(scenes), unloadUnusedAssets(std::move(unloadUnusedAssets)) {
    subscriptions += scenes.SceneLoaded().Subscribe(
        [this](const Engine::Scene& scene) { sceneLoaded.Raise(SceneIdentifier(scene)); });
    subscriptions += scenes.SceneUnloaded().Subscribe([this](const Engine::Scene& scene) {
        if (shouldUnloadResources) {
            // Comes before the event, so subscribers hear of the unload when the freeing has
            // already been called for.
            UnloadUnusedAssets();
        }
        sceneUnloaded.Raise(SceneIdentifier(scene));
    });
    subscriptions +=
        scenes.ActiveSceneChanged().Subscribe([this](const Engine::Scene& previous, const Engine::Scene& current) {
            activeSceneChanged.Raise(SceneIdentifier(previous), SceneIdentifier(current));
        });
}

Engine::Task<> TolvaSceneManager::PushSceneAsync(const SceneIdentifier& identifier) {
    const Engine::CompletionSource<> pushed;
    // The scope runs the push, so the scene reaches the stack even if the caller drops the
    // returned task.
    tasks.Start(PushWhenLoaded(LoadSceneAsync(identifier, Engine::LoadSceneMode::Additive), identifier, pushed));
    return pushed.Wait();
}

Engine::Task<> TolvaSceneManager::PushWhenLoaded(Engine::Task<> load, SceneIdentifier identifier,
                                                 Engine::CompletionSource<> pushed) {
    try {
        co_await load;
        // Only after the load, so a failed one leaves the stack as it was. Pushes that overlap are
        // stacked in the order in which their loads finish.
        sceneStack.push_back(std::move(identifier));
        pushed.SetResult();
    } catch (...) {
        pushed.SetException(std::current_exception());
    }
}

Engine::Task<> TolvaSceneManager::PopSceneAsync() {
    // This is no coroutine, so the exception leaves the call itself and not the task.
    if (sceneStack.empty()) {
        throw std::out_of_range("no scene has been pushed");
    }
    const SceneIdentifier top = std::move(sceneStack.back());
    // Taken off before the unload ends, so a second pop meanwhile gets the next scene.
    sceneStack.pop_back();
    return UnloadSceneAsync(top);
}

void TolvaSceneManager::LoadScene(const SceneKey& scene, Engine::LoadSceneMode mode) {
    scenes.LoadScene(scene.NameIn(scenes), mode);
}

Engine::Task<> TolvaSceneManager::LoadSceneAsync(const SceneKey& scene, Engine::LoadSceneMode mode) {
    return scenes.LoadSceneAsync(scene.NameIn(scenes), mode);
}

Engine::Task<> TolvaSceneManager::UnloadSceneAsync(const SceneKey& scene) {
    return scenes.UnloadSceneAsync(scene.NameIn(scenes));
}

Engine::Task<> TolvaSceneManager::BatchAsync(std::function<Engine::Task<>()> action) {
    shouldUnloadResources = false;
    // The coroutine owns `action`, so what it captured lives until its task is done.
    co_await action();
    shouldUnloadResources = true;
}

} // namespace Tolva::Core
