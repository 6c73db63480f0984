/*
 * Checks easing curves and tweens: start values, loops, sequences, clocks and the ways a tween can
 * end. Most tests move the fixture's object linearly along x, run frames of a sixtieth of a second
 * and compare X() with a value worked out by hand. Callbacks made by Note append to `notes`, which
 * shows both their order and that none comes twice. Ownership is the other theme: a tween belongs
 * to a target and ends with it.
 */
#include "engine/animation/Tweens.h"
#include "engine/runtime/Json.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Tolva::Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;

class Tweening : public EngineTest {
protected:
    // Linear easing makes x proportional to elapsed time, so expected values can be computed from
    // frame counts.
    Tween MoveX(float end, float duration) {
        return Tweens::LocalMove(object.GetTransform(), {end, 0, 0}, duration).SetEase(Ease::Linear);
    }
    float X() const { return object.GetTransform().LocalPosition().x; }
    Tween::Callback Note(std::string text) {
        return [this, text = std::move(text)] { notes.push_back(text); };
    }

    SceneObject& object = Root().CreateChild("object");
    std::vector<std::string> notes;
};

TEST(Eases, PassThroughTheirKnownPoints) {
    const struct {
        const char* json;
        float at;
        float expected;
    } cases[] = {
        {R"("Linear")", 0.25f, 0.25f},           {R"("InQuad")", 0.5f, 0.25f},
        {R"("OutCubic")", 0.5f, 0.875f},         {R"("InOutCubic")", 0.25f, 0.0625f},
        {R"("InOutSine")", 0.5f, 0.5f},          {R"("OutQuart")", 0.5f, 0.9375f},
        {R"("OutBack")", 0.5f, 1.0875f},         {R"("OutBounce")", 1 / 2.75f, 1},
        {R"("OutBounce")", 1.5f / 2.75f, 0.75f}, {R"("OutElastic")", 1, 1},
        {"[[0,0],[0.5,2],[1,1]]", 0.5f, 2},      {"[[0,0],[1,4]]", 0.25f, 1},
    };
    for (const auto& [json, at, expected] : cases) {
        EXPECT_NEAR(ParseJson(json).get<Ease>()(at), expected, 1e-4) << json;
    }
    // A weak elastic ease still leaves from the start, and first overshoots after half a period.
    EXPECT_NEAR(Ease::OutElastic(0.1f, 0.5f)(0.0001f), 0, 0.01);
    // An amplitude below 1 counts as 1, so the overshoot at this point is 2^(-10 * 0.25) = 0.1768.
    EXPECT_NEAR(Ease::OutElastic(0.1f, 0.5f)(0.25f), 1.1768, 1e-3);
    EXPECT_THROW(Ease::Named("Wobbly"), std::invalid_argument);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = MoveX(7, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("done")).OnKill(Note("end"));
    RunFrames(29);
    EXPECT_TRUE(notes.empty());
    // Moved during the delay of 30 frames. The tween must start from this 3, so that halfway to 7
    // it stands at 5.
    object.GetTransform().SetLocalPosition({3, 0, 0});
    RunFrames(31);
    EXPECT_NEAR(X(), 5, 1e-3);

    RunFrames(30);
    EXPECT_EQ(X(), 7);
    EXPECT_THAT(notes, ElementsAre("start", "done", "end"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, LoopsAloneAndInsideASequence) {
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 13}};
    for (const bool inSequence : {false, true}) {
        for (const auto& [type, expected] : cases) {
            object.GetTransform().SetLocalPosition(glm::vec3(0));
            const Tween tween = inSequence
                                    ? Tween(Tweens::NewSequence(object).Append(MoveX(2, 0.1f)).Append(MoveX(4, 0.1f)))
                                    : MoveX(4, 0.2f);
            tween.SetLoops(Tween::FOREVER, type);
            // A round takes 12 frames, so this ends a quarter into the fourth. Restart gives 4 / 4
            // = 1, Yoyo is on its way back at 4 - 1 = 3, and Incremental has three rounds behind
            // it: 3 * 4 + 1 = 13. The sequence covers the same path in two legs.
            RunFrames(3 * 12 + 3);
            EXPECT_NEAR(X(), expected, 1e-3) << static_cast<int>(type) << (inSequence ? " in a sequence" : "");
            // It would repeat for ever and fight the next case over the same transform.
            tween.Kill();
        }
    }
}

TEST_F(Tweening, CarriesLeftoverTimeIntoTheNextStep) {
    Tweens::NewSequence(object)
        .AppendInterval(0.01f)
        .AppendCallback(Note("first"))
        .Append(MoveX(60, 1))
        .Join(Tweens::Scale(object.GetTransform(), 3, 2))
        .Join(Tweens::DelayedCall(object, 0.002f, Note("second")))
        .OnComplete(Note("done"));
    RunFrames();
    // A frame lasts 0.01667 seconds. The interval uses up 0.01, and the remaining 0.00667 at 60
    // units a second move x by 0.4. The joined call, due after 0.002, fits into the same
    // remainder.
    EXPECT_NEAR(X(), 0.4, 1e-3);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
    RunSeconds(2);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 3);
    EXPECT_THAT(notes, ElementsAre("first", "second", "done"));

    Tweens::DelayedCall(object, 0.01f, [this] { MoveX(120, 1); });
    RunFrames();
    // The new tween gets the 0.00667 seconds left over by the call: 60 + 0.4.
    EXPECT_NEAR(X(), 60.4, 1e-3) << "a tween that another one's end starts";
}

TEST_F(Tweening, FollowsItsOwnClock) {
    host->runtime.GetClock().SetTimeScale(0);
    const Tween tween = MoveX(60, 1);
    RunFrames(5);
    EXPECT_EQ(X(), 0);
    tween.SetUnscaledTime().SetTimeScale(2);
    RunFrames(5);
    // Five frames at double speed are a sixth of a second, or 10 units, though the game clock
    // stands still. The five paused frames that follow add nothing.
    EXPECT_NEAR(X(), 10, 1e-3);
    tween.Pause();
    RunFrames(5);
    tween.Play();
    RunFrames(5);
    EXPECT_NEAR(X(), 20, 1e-3);
}

TEST_F(Tweening, TurnsBeyondAFullTurn) {
    Tweens::RotateBy(object.GetTransform(), {0, 0, -900}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    // Half of -900 degrees is -450, one full turn and a quarter, which points the x axis down.
    // Blending between the start and end orientations would lose the whole turns.
    EXPECT_NEAR(object.GetTransform().TransformPoint({1, 0, 0}).y, -1, 1e-3);
}

TEST_F(Tweening, ReportsItsEndOnceHoweverItComes) {
    using Ending = void (*)(SceneObject&, const Tween&);
    // The flag tells whether the ending counts as completion, and so whether "done" is expected.
    const std::pair<Ending, bool> endings[] = {
        {[](SceneObject&, const Tween& tween) { tween.Kill(); }, false},
        {[](SceneObject&, const Tween& tween) { tween.Complete(); }, true},
        {[](SceneObject& owner, const Tween&) { Tweens::Kill(owner); }, false},
        {[](SceneObject& owner, const Tween&) { owner.Parent()->Destroy(); }, false},
    };
    for (const auto& [end, completes] : endings) {
        notes.clear();
        SceneObject& owner = Root().CreateChild("parent").CreateChild("owner");
        const Tween step = Tweens::Scale(owner.GetTransform(), 2, 1).OnKill(Note("step"));
        const Tween tween = Tweens::NewSequence(owner).Append(step).OnComplete(Note("done")).OnKill(Note("end"));
        RunFrames(2);

        end(owner, tween);
        const auto expected =
            completes ? std::vector<std::string>{"done", "step", "end"} : std::vector<std::string>{"step", "end"};
        EXPECT_EQ(notes, expected);
        // Ending a tween again, or letting the time of its natural end go by, must add no further
        // note.
        tween.Kill();
        tween.Complete();
        RunSeconds(1.5);
        EXPECT_EQ(notes, expected);
    }
}

TEST_F(Tweening, SurvivesItsOwnerBeingDestroyedInTheMiddle) {
    Tweens::NewSequence(object)
        .AppendCallback([this] { object.Destroy(); })
        .AppendCallback(Note("too late"))
        .OnComplete(Note("done"))
        .OnKill(Note("end"));
    // Shares the owner, so it dies with it before its own turn comes.
    Tweens::DelayedCall(object, 0, Note("too late"));
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(Tweening, DieWithTheirComponentAtOnceEvenWhilePaused) {
    struct Part : Component {};
    Part& part = object.Add<Part>();
    const Tween paused = Tweens::Float(part, 0, 1, 1, [](float) {}).OnKill(Note("paused"));
    paused.Pause();
    Tweens::Float(part, 0, 1, 1, [](float) {}).OnKill(Note("playing"));
    RunFrames(2);

    part.Destroy();
    // No frame has run since Destroy, so both notes were made within that call.
    EXPECT_THAT(notes, ElementsAre("paused", "playing"));
    EXPECT_FALSE(paused.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(part));
    // A tween asked for on a destroyed component is dead from the start.
    EXPECT_FALSE(Tweens::Float(part, 0, 1, 1, [](float) {}).IsActive());
}

TEST_F(Tweening, KillsOnlyTheTargetNamedAndGoesOnAfterAnException) {
    const Tween ofTransform = MoveX(1, 1);
    const Tween sequence = Tweens::NewSequence(object).Append(MoveX(5, 0.1f));
    Tweens::DelayedCall(object, 0, [] { throw std::runtime_error("oops"); }).OnKill(Note("end"));
    // The sequence belongs to the object, so it survives although its step moves this very
    // transform.
    Tweens::Kill(object.GetTransform());
    EXPECT_FALSE(ofTransform.IsActive());
    EXPECT_TRUE(sequence.IsActive());

    RunSeconds(0.2);
    // The exception is logged and ends only the call that threw; the sequence still reaches its
    // goal.
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(notes, ElementsAre("end"));
    EXPECT_EQ(TakeLog(Severity::Exception).size(), 1U);
}

} // namespace
} // namespace Tolva::Tests
