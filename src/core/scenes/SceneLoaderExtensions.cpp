/*
 * Passes scene calls on to the engine or to the manager, unwrapping the identifier for the engine;
 * a reload is built here from an unload and a load in one batch.
 */
#include "core/scenes/SceneLoaderExtensions.h"

#include "core/scenes/TolvaSceneManager.h"

namespace Tolva::Core::SceneLoaderExtensions {
namespace {

// Takes the identifier by value, since a reference could dangle once the coroutine is suspended.
Engine::Task<> Reload(TolvaSceneManager& scenes, SceneIdentifier identifier, Engine::LoadSceneMode mode) {
    auto unload = scenes.UnloadSceneAsync(identifier);
    co_await unload;
    auto load = scenes.LoadSceneAsync(identifier, mode);
    co_await load;
    // The batch holds back the freeing that follows an unload, so it is done here, when the
    // reloaded scene already uses its assets again.
    scenes.UnloadUnusedAssets();
}

} // namespace

void LoadScene(Engine::SceneManager& loader, const SceneIdentifier& identifier, Engine::LoadSceneMode mode) {
    loader.LoadScene(identifier.Value(), mode);
}

Engine::Task<> LoadSceneAsync(Engine::SceneManager& loader, const SceneIdentifier& identifier,
                              Engine::LoadSceneMode mode) {
    return loader.LoadSceneAsync(identifier.Value(), mode);
}

Engine::Task<> PushSceneAsync(TolvaSceneManager& scenes, const SceneIdentifier& identifier) {
    return scenes.PushSceneAsync(identifier);
}

Engine::Task<> ReloadSceneAsync(TolvaSceneManager& scenes, const SceneIdentifier& identifier,
                                Engine::LoadSceneMode mode) {
    return scenes.BatchAsync([&scenes, identifier, mode] { return Reload(scenes, identifier, mode); });
}

} // namespace Tolva::Core::SceneLoaderExtensions
