#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Engine {
class KeyValueStore;
class World;
} // namespace Tolva::Engine

namespace Tolva::Sdk {
class IAdScreenMetrics;
}

namespace Tolva::Screens {

/// Tells the player, under the HUD's top bar and without taking a tap, while progress cannot be saved. It goes once a
/// save succeeds.
class UISaveNotice final : public Engine::Component {
public:
    /// Over every screen, from the splash on: it outlives scene loads.
    static UISaveNotice& Instantiate(Engine::World& world, const Sdk::IAdScreenMetrics& metrics);

    explicit UISaveNotice(Engine::SceneObject& notice) : notice(notice) {}

    void Construct(const Engine::KeyValueStore& keyValueStore) { store = &keyValueStore; }
    bool IsShown() const;

private:
    void Update() override;

    Engine::SceneObject& notice;
    const Engine::KeyValueStore* store = nullptr;
};

} // namespace Tolva::Screens
