#pragma once

#include "engine/animation/Tween.h"
#include "engine/runtime/JsonFwd.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectPool.h"

#include <functional>
#include <utility>
#include <vector>

namespace Tolva::Device {
class IFeedbackService;
class IOnDemandRendering;
class ISoundService;
} // namespace Tolva::Device

namespace Tolva::Engine {
class RectTransform;
}

namespace Tolva::Screens {

/// Scatters a handful of coins and flies them to a counter. Flights may overlap; all freeze while the game has no
/// focus.
class UIShopCoinsAnimation final : public Engine::Component {
public:
    using Callback = std::function<void()>;
    /// Builds an inactive coin under the parent.
    using CoinTemplate = std::function<Engine::SceneObject&(Engine::SceneObject& parent)>;

    /// Times in seconds, lengths in canvas units; a range is (lowest, highest).
    struct Settings {
        int count = 10;
        float spawnRadius = 50;
        float moveRandomPositionTime = 0.1f;
        Engine::Ease moveRandomPositionEasing;
        glm::vec3 moveRandomScale{1};
        Engine::Ease moveRandomScaleEasing;
        float moveRandomScaleTime = 0.1f;
        float delayToMoveFromRandomPosition = 0.1f;
        glm::vec2 additionRandomDelay{0, 0};
        glm::vec2 additionRandomMoveDuration{0, 0.5f};
        Engine::Ease moveToEndPositionEasing = Engine::Ease::InCubic;
        float moveToEndPositionTime = 0.45f;
        Engine::Ease moveToEndScaleEasing = Engine::Ease::InOutCubic;
        glm::vec3 moveToEndScale{1};
    };

    /// Throws std::invalid_argument for a flight without coins, which would never finish.
    UIShopCoinsAnimation(CoinTemplate coinPrefab, Settings settings);
    void Construct(Device::IOnDemandRendering& rendering, Device::ISoundService& sound,
                   Device::IFeedbackService& feedback);

    int CoinsCount() const { return settings.count; }
    bool IsPlaying() const { return !coinTweens.empty(); }

    /// The coins fly under `content`, which must be the parent of `destination`. `onItemDestroy` runs as each coin
    /// lands, `onFinished` after the last; either may be empty.
    void Play(const Engine::RectTransform& spawnPosition, const Engine::RectTransform& destination,
              Engine::SceneObject& content, Callback onItemDestroy, Callback onFinished);

private:
    struct Flight {
        Callback onItemDestroy;
        Callback onFinished;
        int landed = 0;
    };

    void Awake() override;
    void OnDestroy() override { focusChanged.Disconnect(); }

    Engine::Tween Launch(Engine::Transform& coin, glm::vec3 destination);
    void Land(Engine::SceneObject& coin, Flight& flight);
    glm::vec3 RandomScatter();

    CoinTemplate coinPrefab;
    Settings settings;
    Device::IOnDemandRendering* onDemandRendering = nullptr;
    Device::ISoundService* soundService = nullptr;
    Device::IFeedbackService* feedbackService = nullptr;
    Engine::Random random{0};
    Engine::ObjectPool objectPool;
    std::vector<std::pair<const Engine::SceneObject*, Engine::Tween>> coinTweens; // By coin.
    Engine::Subscription focusChanged;
};

/// A member that the JSON lacks keeps its default.
void from_json(const Engine::Json& json, UIShopCoinsAnimation::Settings& settings);

} // namespace Tolva::Screens
