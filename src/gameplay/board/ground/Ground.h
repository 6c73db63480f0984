#pragma once

#include "contracts/gameplay/GameplaySettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/board/layout/SceneryRoom.h"
#include "gameplay/board/skins/BackgroundSkinSettings.h"
#include "gameplay/board/skins/ISkinProvider.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tolva::Core {
class VfxPlayer;
}
namespace Tolva::Device {
class IPerformanceService;
}
namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::Gameplay {

class IGameplaySettingsProvider;

/// Where the ground's content stands on a board of one dimensions type.
struct ContentViewSettings {
    DimensionsType dimensionsType = DimensionsType::Undefined;
    glm::vec3 position{0};
    /// Degrees.
    glm::vec3 rotation{0};
    glm::vec3 scale{1};
};

/// What the board stands on: the selected background, the floor that takes hard shadows, and the level's end effect.
class Ground final : public Engine::Component {
public:
    struct Parts {
        Core::VfxPlayer& levelEffect;
        /// Carries the floor and the background.
        Engine::SceneObject& content;
    };

    struct Services {
        ISkinProvider<BackgroundSkinSettings>& skinProvider;
        const IGameplaySettingsProvider& gameplaySettingsProvider;
        const Device::IPerformanceService& performanceService;
    };

    Ground(const Parts& parts, std::vector<ContentViewSettings> contentSettings)
        : parts(parts), contentSettings(std::move(contentSettings)) {}

    void Construct(const Services& value) { services.emplace(value); }

    void PlayEffect();
    /// Keeps the background's scenery in this room.
    void SetSceneryRoom(const SceneryRoom& room);
    /// Whether the level's caption shows, and so whether the background lays sky under it.
    void SetCaptionShown(bool isShown);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { skinChanged.Disconnect(); }

    Engine::Task<> ShowSelectedBackground();
    void UpdateBackground(const std::shared_ptr<const BackgroundSkinSettings>& settings);

    Parts parts;
    std::vector<ContentViewSettings> contentSettings;
    std::optional<Services> services;
    std::shared_ptr<const BackgroundSkinSettings> currentBackgroundSettings;
    Engine::Handle<Engine::SceneObject> currentBackground;
    SceneryRoom sceneryRoom;
    bool isCaptionShown = true;
    Engine::Subscription skinChanged;
};

/// Builds the ground from tunables/ground.json, and activates it.
Ground& CreateGround(Engine::SceneObject& parent, const Engine::AssetFiles& files, const Ground::Services& services);

} // namespace Tolva::Gameplay
