/*
 * Flies a fixed number of pooled coins from one place to another, scattering them first. Play
 * takes the coins and starts a tween for each, built by Launch; when a tween completes, Land
 * returns its coin to the pool and counts it. The coins of one Play share a Flight, so flights may
 * overlap, while the pool and the list of running tweens serve all of them. Construct and Awake
 * must both have run before Play, which uses the services and the random generator they set.
 */
#include "screens/coins/UIShopCoinsAnimation.h"

#include "contracts/device/IFeedbackService.h"
#include "contracts/device/IOnDemandRendering.h"
#include "contracts/device/ISoundService.h"
#include "engine/animation/Tweens.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <stdexcept>

namespace Tolva::Screens {

namespace Tweens = Engine::Tweens;

UIShopCoinsAnimation::UIShopCoinsAnimation(CoinTemplate coinTemplate, Settings flightSettings)
    : coinPrefab(std::move(coinTemplate)), settings(std::move(flightSettings)),
      objectPool([this]() -> Engine::SceneObject& { return coinPrefab(Object()); },
                 static_cast<std::size_t>(settings.count)) {
    // With no coins nothing would ever land, so Play would start on-demand rendering without
    // stopping it, and onFinished would never be called.
    if (settings.count < 1) {
        throw std::invalid_argument("A coin flight needs at least one coin");
    }
}

void UIShopCoinsAnimation::Construct(Device::IOnDemandRendering& rendering, Device::ISoundService& sound,
                                     Device::IFeedbackService& feedback) {
    onDemandRendering = &rendering;
    soundService = &sound;
    feedbackService = &feedback;
}

void UIShopCoinsAnimation::Awake() {
    Engine::Runtime& runtime = GetWorld().GetRuntime();
    random = runtime.Seeds().NewRandom();
    // Freezes the coins in the air while the app has no focus and lets them go on from there when
    // it returns. Only tweens still in coinTweens are touched, which is why Land removes its
    // entry.
    focusChanged = runtime.GetLifecycle().FocusChanged().Subscribe([this](bool hasFocus) {
        for (const auto& [coin, tween] : coinTweens) {
            tween.SetTimeScale(hasFocus ? 1 : 0);
        }
    });
}

void UIShopCoinsAnimation::Play(const Engine::RectTransform& spawnPosition, const Engine::RectTransform& destination,
                                Engine::SceneObject& content, Callback onItemDestroy, Callback onFinished) {
    soundService->Play(Device::Sound::FlyingCoins);
    // Called once per flight, not per coin; the last coin's Land makes the matching stop.
    onDemandRendering->StartAnimation();

    // Each coin's callback holds a share, so the count and the two callbacks outlive this method.
    const auto flight = std::make_shared<Flight>(Flight{std::move(onItemDestroy), std::move(onFinished)});
    for (int i = 0; i < settings.count; ++i) {
        Engine::SceneObject& coin = objectPool.Get();
        // Parent and position must be set before Launch, which works from the coin's local
        // position within content.
        coin.SetParent(content);
        coin.GetTransform().SetPosition(spawnPosition.GetTransform().Position());
        coin.GetTransform().SetLocalScale(0);

        // The destination's local position is used as the coin's own, so the destination must lie
        // in the same parent space as content's children.
        const Engine::Tween tween = Launch(coin.GetTransform(), destination.GetTransform().LocalPosition());
        tween.OnComplete(GetLifetime().Guard([this, &coin, flight] { Land(coin, *flight); }));
        coinTweens.emplace_back(&coin, tween);
    }
}

Engine::Tween UIShopCoinsAnimation::Launch(Engine::Transform& coin, glm::vec3 destination) {
    // Both random parts are drawn per coin, so the coins leave and arrive spread out. With a delay
    // of 0.2 and an extra pause of 0.1, a coin waits 0.3 before its final move.
    const float extraPause = random.Range(settings.additionRandomDelay.x, settings.additionRandomDelay.y);
    const float flightTime = settings.moveToEndPositionTime +
                             random.Range(settings.additionRandomMoveDuration.x, settings.additionRandomMoveDuration.y);
    const glm::vec3 scattered = coin.LocalPosition() + RandomScatter();

    return Tweens::NewSequence(coin)
        .Append(Tweens::LocalMove(coin, scattered, settings.moveRandomPositionTime)
                    .SetEase(settings.moveRandomPositionEasing))
        .Join(Tweens::Scale(coin, settings.moveRandomScale, settings.moveRandomScaleTime)
                  .SetEase(settings.moveRandomScaleEasing))
        .AppendInterval(settings.delayToMoveFromRandomPosition + extraPause)
        .Append(Tweens::LocalMove(coin, destination, flightTime).SetEase(settings.moveToEndPositionEasing))
        .Join(Tweens::Scale(coin, settings.moveToEndScale, flightTime).SetEase(settings.moveToEndScaleEasing));
}

void UIShopCoinsAnimation::Land(Engine::SceneObject& coin, Flight& flight) {
    ++flight.landed;
    // Drop the tween before the coin goes back to the pool; a later flight may reuse the coin, and
    // entries are found by its address.
    std::erase_if(coinTweens, [&](const auto& entry) { return entry.first == &coin; });
    coin.SetParent(Object());
    objectPool.Release(coin);

    // Callbacks run after the coin is back in the pool, so one that calls Play can already reuse
    // it. The last coin calls onItemDestroy first and then onFinished.
    if (flight.onItemDestroy) {
        flight.onItemDestroy();
    }
    if (flight.landed == settings.count) {
        onDemandRendering->StopAnimation();
        if (flight.onFinished) {
            flight.onFinished();
        }
    }
    feedbackService->Feedback(Device::Feedback::AddCoins);
}

glm::vec3 UIShopCoinsAnimation::RandomScatter() {
    // A point in a sphere, seen from the front: denser in the middle than a point in a disc.
    glm::vec3 point;
    // Draws from a cube until the point falls inside the unit sphere, about two tries on average.
    // (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again; (0.6, 0, 0.5) has 0.61 and,
    // with a radius of 100, gives the offset (60, 0, 0).
    do {
        point = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1);
    return glm::vec3(point.x, point.y, 0) * settings.spawnRadius;
}

// Fields without a key keep the value they already have, so the file need only list what it
// changes. A misspelt key is ignored without notice, while a value of the wrong type throws.
void from_json(const Engine::Json& json, UIShopCoinsAnimation::Settings& settings) {
    const auto read = [&json](const char* name, auto& field) {
        if (json.contains(name)) {
            json.at(name).get_to(field);
        }
    };
    read("count", settings.count);
    read("spawnRadius", settings.spawnRadius);
    read("moveRandomPositionTime", settings.moveRandomPositionTime);
    read("moveRandomPositionEasing", settings.moveRandomPositionEasing);
    read("moveRandomScale", settings.moveRandomScale);
    read("moveRandomScaleEasing", settings.moveRandomScaleEasing);
    read("moveRandomScaleTime", settings.moveRandomScaleTime);
    read("delayToMoveFromRandomPosition", settings.delayToMoveFromRandomPosition);
    read("additionRandomDelay", settings.additionRandomDelay);
    read("additionRandomMoveDuration", settings.additionRandomMoveDuration);
    read("moveToEndPositionEasing", settings.moveToEndPositionEasing);
    read("moveToEndPositionTime", settings.moveToEndPositionTime);
    read("moveToEndScaleEasing", settings.moveToEndScaleEasing);
    read("moveToEndScale", settings.moveToEndScale);
}

} // namespace Tolva::Screens
