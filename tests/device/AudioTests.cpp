/*
 * Plays sounds, music and vibration on a simulated machine and reads back what reached it. The
 * services share one set of stored preferences, so the tests can follow how a switch in one of
 * them affects another, or a service created later. Clips are compared by file name without the
 * extension.
 */
#include "device/audio/FeedbackService.h"
#include "device/audio/MusicService.h"
#include "device/audio/SoundService.h"
#include "sdk/haptics/RumbleHaptics.h"
#include "support/EngineTest.h"
#include "support/TestPreferences.h"

namespace Tolva::Tests {
namespace {

using namespace Device;
using testing::ElementsAre;
using testing::IsEmpty;

class Audio : public EngineTest {
protected:
    // Empties the history as well, so each call reports what was played since the last one.
    // References into the history must not be used after it.
    std::vector<std::string> TakePlayed() {
        std::vector<std::string> names;
        for (const auto& played : machine.audio.History()) {
            names.push_back(played.clip.file.stem());
        }
        machine.audio.ClearHistory();
        return names;
    }

    // Each of these members is built from the ones before it, so their order matters.
    TestPreferences stored{*host};
    SoundSettings shipped = SoundSettings::Load(host->assets, "tunables/sounds.json");
    SoundService sounds{machine.audio, stored.preferences, shipped};
};

TEST_F(Audio, PlaysEverySoundAndOnlyTheLandingsThatExist) {
    // Walks the enum from 0 up to ItemSpin, so a sound added after that one would be left out
    // here.
    for (int sound = 0; sound <= static_cast<int>(Sound::ItemSpin); ++sound) {
        sounds.Play(static_cast<Sound>(sound));
    }
    EXPECT_THAT(TakePlayed(), ElementsAre("item_move_up", "item_move_down", "column_complete", "level_complete",
                                          "extra_item_added", "system_tap", "flying_coins", "item_spin"));
    // Positions below 0 or past the last landing clip are skipped in silence, so just 0 and 5 are
    // heard.
    for (const int position : {-1, 0, 5, static_cast<int>(shipped.MoveItemDownAudio().size())}) {
        sounds.PlayItemDown(position);
    }
    EXPECT_THAT(TakePlayed(), ElementsAre("landing_0", "landing_5"));
}

TEST_F(Audio, TakesTheFirstClipOfASoundAndRefusesOneWithout) {
    // SystemTap is listed twice, and the first entry wins with its volume of 0.3. ItemSpin has no
    // entry and throws.
    SoundService doubled(machine.audio, stored.preferences,
                         {{{Sound::SystemTap, {"first"}, 0.3f}, {Sound::SystemTap, {"second"}}}, {}});
    doubled.Play(Sound::SystemTap);
    EXPECT_THROW(doubled.Play(Sound::ItemSpin), std::logic_error);
    EXPECT_FLOAT_EQ(machine.audio.History().back().volume, 0.3f);
    doubled.PlayBackground({"wind"});
    // The same background is already playing, so the second call starts nothing.
    doubled.PlayBackground({"wind"});
    EXPECT_THAT(TakePlayed(), ElementsAre("first", "wind"));
}

TEST_F(Audio, SilencesTheMusicWithTheEffectsButLeavesItsSwitch) {
    sounds.SetIsEnabled(false);
    // A new service has to find the switch off in the preferences, as after a relaunch. The music
    // starts all the same but at volume 0, and its own switch stays on.
    SoundService relaunched(machine.audio, stored.preferences, shipped);
    const MusicService music(machine.audio, stored.preferences, relaunched, {{"tune"}, 0.4f});
    relaunched.Play(Sound::SystemTap);
    relaunched.PlayItemDown(0);
    const auto& tune = machine.audio.History().at(0);
    EXPECT_EQ(tune.volume, 0.0f);
    EXPECT_TRUE(stored.preferences.IsMusicEnabled());

    // Turning the effects on again brings the running tune back to its volume without starting it
    // anew.
    relaunched.SetIsEnabled(true);
    EXPECT_FLOAT_EQ(tune.volume, 0.4f);
    EXPECT_TRUE(tune.loop);
    EXPECT_THAT(TakePlayed(), ElementsAre("tune"));
}

TEST_F(Audio, PausesAndResumesTheMusicByItsSwitch) {
    MusicService music(machine.audio, stored.preferences, sounds, {{"tune"}});
    const auto& tune = machine.audio.History().at(0);
    music.SetIsEnabled(false);
    // Asking for the same tune while the music is off must neither resume it nor start a second
    // voice.
    music.Play(Engine::AudioClip{"tune"});
    EXPECT_TRUE(tune.paused);
    EXPECT_FALSE(stored.preferences.IsMusicEnabled());

    music.SetIsEnabled(true);
    EXPECT_FALSE(tune.paused);
    // Playing nothing ends the voice, unlike the switch, which pauses it.
    music.Play(std::nullopt);
    EXPECT_FALSE(machine.audio.IsAlive(tune.voice));
    music.Play(Engine::AudioClip{"other"});
    EXPECT_THAT(TakePlayed(), ElementsAre("tune", "other"));
}

TEST_F(Audio, ShakesOnlyWhileHapticsAreOn) {
    Sdk::RumbleHaptics haptics(machine.system);
    FeedbackService feedback(stored.preferences, haptics);
    const auto unknown = static_cast<Feedback>(7);
    feedback.Feedback(Feedback::AddCoins);
    // With haptics off the kind is not even looked up, so the unknown value passes unnoticed. Once
    // they are on, the same value throws.
    feedback.Feedback(unknown);
    EXPECT_THAT(machine.system.shakes, IsEmpty());

    feedback.SetIsEnabled(true);
    EXPECT_TRUE(stored.preferences.IsVibroEnabled());
    EXPECT_THROW(feedback.Feedback(unknown), std::out_of_range);
    // Adds both motors, so that kinds which use them differently can be compared by one number.
    const auto strength = [&](Feedback kind) {
        feedback.Feedback(kind);
        return machine.system.shakes.back().low + machine.system.shakes.back().high;
    };
    EXPECT_FLOAT_EQ(strength(Feedback::AddCoins), 0.25f);
    EXPECT_LT(strength(Feedback::SystemTap), strength(Feedback::ColumnComplete));
}

} // namespace
} // namespace Tolva::Tests
