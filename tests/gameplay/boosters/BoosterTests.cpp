/*
 * Runs the undo and extra-column boosters against a real level flow, with scripted ads and
 * recorded sounds and feedback. Taps on the board make the moves, the boosters spend stock or ask
 * for an ad, and the tests compare stock, board, requests and notifications. The notification
 * counter is shared by both services, so tests set it to zero after their setup.
 */
#include "contracts/device/IFeedbackService.h"
#include "contracts/device/ISoundService.h"
#include "contracts/remoteconfig/IAppRemoteConfig.h"
#include "gameplay/LevelFlowTest.h"
#include "gameplay/boosters/ExtraColumnService.h"
#include "gameplay/boosters/LevelUndoService.h"
#include "support/ScriptedAds.h"

#include <climits>

namespace Tolva::Tests {
namespace {

using namespace Gameplay;
using Ads::AdCallbackResult;
using testing::ElementsAre;

struct UndoTunables : RemoteConfig::IAppRemoteConfig {
    int InitialUndoSteps() const override { return 1; }
    int UndoSteps() const override { return 5; }
};

// One object plays both services, so each booster's sound and feedback can be compared as whole
// lists, in order and with nothing extra.
struct RecordingEffects : Device::ISoundService, Device::IFeedbackService {
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    void Play(Device::Sound sound) override { sounds.push_back(sound); }
    void PlayItemDown(int) override {}
    void PlayBackground(const Engine::AudioClip&) override {}
    void Feedback(Device::Feedback feedback) override { feedbacks.push_back(feedback); }

    std::vector<Device::Sound> sounds;
    std::vector<Device::Feedback> feedbacks;
};

class Boosters : public LevelFlowTest {
protected:
    Boosters() {
        subscriptions += undo.UndoStateChanged().Subscribe([this] { ++changes; });
        subscriptions += extra.ExtraColumnStateChanged().Subscribe([this] { ++changes; });
    }

    ScriptedAds ads;
    UndoTunables tunables;
    RecordingEffects effects;
    LevelUndoService undo{Levels(), ads, tunables, stored->preferences};
    ExtraColumnService extra{Levels(), stored->preferences, ads, effects, effects};
    int changes = 0;
    // Declared last and so destroyed first, before the counter and the services that its handlers
    // depend on.
    Engine::Subscriptions subscriptions;
};

TEST_F(Boosters, UndoCostsAUnitOnlyWhenThereIsAMoveToTakeBack) {
    Levels().SkipTutorial();
    changes = 0;
    EXPECT_EQ(undo.UndoLeft(), 1);
    undo.Undo();
    EXPECT_EQ(changes, 0);

    // The first two taps move a ring and the third lifts one. Undo has to put the lifted ring down
    // as well as take back the move, all for one unit and one notification.
    Tap(Level(), {0, 2, 1});
    undo.Undo();
    Tap(Level(), {3}); // Would take column 1's ring, had the undo left it lifted.
    EXPECT_EQ(TextOf(Level()), START);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(undo.IsUndoAvailable());
}

TEST_F(Boosters, AnEmptyUndoStockIsRefilledByAWatchedAdWhichUndoesNothing) {
    Levels().SkipTutorial();
    stored->preferences.SetUndoLeftCount(0);
    Tap(Level(), {0, 2});
    changes = 0;

    ads.outcome = AdCallbackResult::Dismissed;
    undo.Undo();
    EXPECT_EQ(undo.UndoLeft(), 0);
    ads.outcome = AdCallbackResult::Completed;
    undo.Undo();

    EXPECT_EQ(undo.UndoLeft(), 5);
    EXPECT_TRUE(Level().History().CanUndo());
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(ads.rewardedRequests, ElementsAre("undo_add", "undo_add"));
}

TEST_F(Boosters, SlotsArePaidFromTheStockThenByAdsAndNeverBeyondTheCap) {
    Levels().SkipTutorial();
    extra.AddItem();
    extra.AddItem();
    // With no outcome set the ad stays open until Finish, so the slot cannot be given before the
    // ad has ended.
    ads.outcome.reset();
    extra.AddItem();
    ads.Finish(AdCallbackResult::Dismissed);
    EXPECT_EQ(extra.ExtraItemsCount(), 2);

    ads.outcome = AdCallbackResult::Completed;
    // Two of these taps bring the count from 2 to 4 by ads. The third meets the cap and asks for
    // none, which with the dismissed one makes three requests.
    for (int tap = 0; tap < 3; ++tap) {
        extra.AddItem();
    }
    EXPECT_EQ(extra.ExtraItemsCount(), 4);
    EXPECT_EQ(extra.ExtraItemsLeft(), 0);
    EXPECT_THAT(ads.rewardedRequests, ElementsAre("extra_stand_add", "extra_stand_add", "extra_stand_add"));

    extra.AddAvailableCount(1);
    extra.AddItem();
    EXPECT_EQ(extra.ExtraItemsLeft(), 1);
    EXPECT_EQ(effects.sounds, std::vector(4, Device::Sound::ExtraItemAdded));
    EXPECT_EQ(effects.feedbacks, std::vector(4, Device::Feedback::ExtraItemAdded));
}

TEST_F(Boosters, SpendNothingWithoutALevelOrAnExtraColumn) {
    // Added to a stock of 1, this would overflow a plain sum. Both stocks must stop at 99.
    undo.AddAvailableCount(INT_MAX);
    extra.AddAvailableCount(150);
    undo.Undo();
    extra.AddItem();
    changes = 0;
    Levels().LoadLevel();
    // The tutorial is not skipped here, and the loaded level has no extra column, so the stock
    // stays whole.
    extra.AddItem();

    EXPECT_EQ(changes, 1) << "the load";
    EXPECT_EQ(undo.UndoLeft(), 99);
    EXPECT_EQ(extra.ExtraItemsLeft(), 99);
}

} // namespace
} // namespace Tolva::Tests
