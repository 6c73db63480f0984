#pragma once

#include "core/scenes/SceneIdentifier.h"
#include "engine/runtime/Task.h"
#include "engine/scene/SceneManager.h"

namespace Tolva::Core {

class TolvaSceneManager;

/// Loading by identifier. What a scene's installer is given was settled when the scene was registered.
namespace SceneLoaderExtensions {

void LoadScene(Engine::SceneManager& loader, const SceneIdentifier& identifier,
               Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
Engine::Task<> LoadSceneAsync(Engine::SceneManager& loader, const SceneIdentifier& identifier,
                              Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);

/// Loads a scene over the others, and puts it on the manager's stack.
Engine::Task<> PushSceneAsync(TolvaSceneManager& scenes, const SceneIdentifier& identifier);

/// Unloads a scene and loads it again. Unused assets are freed once, at the end.
Engine::Task<> ReloadSceneAsync(TolvaSceneManager& scenes, const SceneIdentifier& identifier,
                                Engine::LoadSceneMode mode);

} // namespace SceneLoaderExtensions
} // namespace Tolva::Core
