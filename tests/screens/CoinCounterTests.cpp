/*
 * Sends coins flying from a spawn point to a counter and checks the amount shown as each one
 * lands. `Senses` plays all three device services for the flight, and its feedback call marks a
 * landing, at which the fixture notes the counter's current amount. The flight must be constructed
 * before the counter that is given it.
 */
#include "contracts/device/IFeedbackService.h"
#include "contracts/device/IOnDemandRendering.h"
#include "contracts/device/ISoundService.h"
#include "screens/coins/CoinTemplates.h"
#include "screens/coins/UIShopCoinsAnimation.h"
#include "screens/coins/UIShopCurrencyHandler.h"
#include "support/EngineTest.h"

namespace Tolva::Tests {
namespace {

namespace Kit = Engine::Kit;
using testing::ElementsAre;

/// Hears what a flight asks of the device.
struct Senses final : Device::IOnDemandRendering, Device::ISoundService, Device::IFeedbackService {
    void StartAnimation() override { ++animations; }
    void StopAnimation() override { --animations; }
    void Reset() override {}
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    void Play(Device::Sound) override { ++sounds; }
    void PlayItemDown(int) override {}
    void PlayBackground(const Engine::AudioClip&) override {}
    // `onLanding` must be set before a coin lands, as calling an empty `std::function` throws.
    void Feedback(Device::Feedback) override { onLanding(); }

    // Starts minus stops, so 0 after a flight means that each start was matched.
    int animations = 0;
    int sounds = 0;
    std::function<void()> onLanding;
};

class CoinCounter : public EngineTest {
protected:
    CoinCounter() {
        flight.Construct(device, device, device);
        flight.Object().SetActive(true);
        counter.Construct(flight);
        counter.SetAmount(100);
        device.onLanding = [this] { shown.push_back(counter.CurrentAmount()); };
    }

    void FlyTo(double amount) {
        counter.SetAmountAnimated(amount, spawn, [this] { ++finished; });
    }

    Senses device;
    Engine::SceneObject& canvas = Kit::AddCanvas(Root(), "canvas").Object();
    Engine::RectTransform& spawn = Kit::AddNode(canvas, "spawn", Kit::Sized(10, 10));
    Screens::UIShopCoinsAnimation& flight = Screens::BuildCoinsAnimation(canvas, host->assets);
    Screens::UIShopCurrencyHandler& counter =
        Screens::AddCoinCounter(canvas, Kit::Top({0, 0}, Screens::COIN_COUNTER_SIZE));
    std::vector<double> shown;
    int finished = 0;
};

TEST_F(CoinCounter, ClimbsInEvenWholeStepsAndEndsOnTheExactAmount) {
    const struct {
        double target;
        std::vector<double> steps;
    } cases[] = {
        {125, {102, 104, 106, 108, 110, 112, 114, 116, 118, 125}},
        {115, {102, 104, 106, 108, 110, 112, 114, 116, 118, 115}},
        {70, {97, 94, 91, 88, 85, 82, 79, 76, 73, 70}},
        {100, {}},
    };
    for (const auto& [target, steps] : cases) {
        counter.SetAmount(100);
        shown.clear();
        finished = device.sounds = 0;
        FlyTo(target);
        // With no difference to show, the callback runs within the call itself and no coin flies.
        EXPECT_EQ(finished, steps.empty() ? 1 : 0);
        RunSeconds(2);

        EXPECT_EQ(shown, steps);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(device.sounds, steps.empty() ? 0 : 1);
        EXPECT_EQ(device.animations, 0);
    }
    EXPECT_EQ(flight.Object().Children().size(), 10U) << "the coins are reused";
}

TEST_F(CoinCounter, ShowsAtMostTwoDecimals) {
    std::vector<std::string> texts;
    for (const double amount : {0.0, 1250.0, 12.5, 1.0 / 3, 99.999}) {
        counter.SetAmount(amount);
        texts.push_back(counter.Object().FindInChildren<Engine::Text>()->GetText());
    }
    EXPECT_THAT(texts, ElementsAre("0", "1250", "12.5", "0.33", "100"));
}

TEST_F(CoinCounter, EndsOnTheAmountThatItWasGivenLast) {
    FlyTo(200);
    RunSeconds(0.3);
    FlyTo(300);
    RunSeconds(0.1);
    // Coins of both flights may still be in the air. They must not overwrite the 50, yet both
    // callbacks still run, hence the count of 2.
    counter.SetAmount(50);
    RunSeconds(2);

    EXPECT_EQ(counter.CurrentAmount(), 50);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(device.animations, 0);
}

TEST_F(CoinCounter, FreezesItsCoinsWhileTheGameHasNoFocus) {
    FlyTo(200);
    // Losing focus pauses the flight rather than ending it: nothing lands for two seconds, and the
    // callback comes once focus is back.
    host->lifecycle.SetFocus(false);
    RunSeconds(2);
    EXPECT_THAT(shown, ElementsAre());

    host->lifecycle.SetFocus(true);
    RunSeconds(2);
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace Tolva::Tests
