/*
 * Converts between scene ids and scene names, and takes the name from an engine scene.
 */
#include "core/scenes/SceneIdentifier.h"

#include "engine/scene/SceneManager.h"

#include <stdexcept>

namespace Tolva::Core {

SceneIdentifier::SceneIdentifier(const Engine::Scene& scene) : value(scene.name) {}

SceneIdentifier SceneIdExtensions::Identifier(SceneId id) {
    switch (id) {
    case SceneId::Boot:
        return SceneIdentifiers::Boot;
    case SceneId::Gameplay:
        return SceneIdentifiers::Gameplay;
    case SceneId::Ui:
        return SceneIdentifiers::Ui;
    }
    throw std::out_of_range("there is no scene with the id " + std::to_string(static_cast<int>(id)));
}

SceneId SceneIdExtensions::Identifier(const SceneIdentifier& identifier) {
    // Searches through the other overload, so each pairing is written once. A new scene must join
    // this list as well as the switch, or its name throws.
    for (const SceneId id : {SceneId::Boot, SceneId::Gameplay, SceneId::Ui}) {
        if (Identifier(id) == identifier) {
            return id;
        }
    }
    throw std::out_of_range("there is no scene named " + identifier.Value());
}

} // namespace Tolva::Core
