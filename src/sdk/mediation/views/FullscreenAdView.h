#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Component.h"
#include "sdk/mediation/views/DemoAd.h"

#include <optional>

namespace Tolva::Engine {
class Button;
class RectTransform;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// A card that covers the game until the player closes it, which they can at any time. A rewarded one counts down,
/// in the foreground only, and has earned its reward once that is over. Closing destroys it.
class FullscreenAdView final : public Engine::Component {
public:
    struct Parts {
        Engine::RectTransform& card;
        Engine::Button& cross;
        /// Takes the countdown's place when that is over.
        Engine::Button& closeButton;
        Engine::RectTransform& countdown;
        Engine::RectTransform& progress;
        Engine::Text& countdownText;
    };

    /// On an overlay of its own, which is the view's object. Without a time to the reward it is an interstitial.
    static FullscreenAdView& Instantiate(Engine::World& world, const DemoAd& ad, std::optional<float> secondsToReward);
    FullscreenAdView(const Parts& parts, std::optional<float> secondsToReward)
        : parts(parts), secondsToReward(secondsToReward) {}

    bool IsCountingDown() const { return secondsToReward && secondsWatched < *secondsToReward; }
    /// Gives whether the reward was earned.
    Engine::Task<bool> WaitForClose() const { return closed.Wait(); }

private:
    void Awake() override;
    void Update() override;
    void Refresh();
    void Close();

    Parts parts;
    std::optional<float> secondsToReward;
    float secondsWatched = 0.0f;
    Engine::CompletionSource<bool> closed;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Sdk
