/*
 * Checks coroutine tasks: how they start, wait, fail, get cancelled and return from a worker
 * thread. Small coroutines serve as subjects, either started in a TaskScope, which owns them, or
 * driven to their end by Await. Time passes only as the test runs frames of a sixtieth of a
 * second, so the frame on which a wait ends can be foretold.
 */
#include "engine/runtime/Waits.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <thread>

namespace Tolva::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tasks = Tests::EngineTest;

Task<int> ValueAfter(double seconds, int value) {
    co_await Delay(seconds);
    co_return value;
}

// Throws either before its first suspension or one frame later, the two moments at which an error
// can leave a task.
Task<> Fail(bool atOnce) {
    if (!atOnce) {
        co_await NextFrame();
    }
    throw std::runtime_error(atOnce ? "early" : "late");
}

/// Notes each step of a task that calls another, in which `midway` runs.
struct Walker {
    Task<> Outer(std::string* steps, std::function<void()> midway) {
        *steps += 'a';
        auto inner = Inner(steps, std::move(midway));
        co_await inner;
        *steps += 'e';
    }

    static Task<> Inner(std::string* steps, std::function<void()> midway) {
        co_await NextFrame();
        *steps += 'b';
        // This call may destroy the Walker and with it the scope that owns this coroutine. The
        // steps are reached through a pointer to the test's string, not through the Walker, so the
        // next line may still write.
        midway();
        *steps += 'c';
        co_await NextFrame();
        *steps += 'd';
    }

    TaskScope tasks;
};

TEST_F(Tasks, StartAtOnceAndEndWithTheirOwnerEvenWhileRunning) {
    for (const bool destroyMidway : {false, true}) {
        std::string steps;
        auto walker = std::make_unique<Walker>();
        walker->tasks.Start(walker->Outer(&steps, [&] {
            if (destroyMidway) {
                walker.reset();
            }
        }));
        EXPECT_EQ(steps, "a");
        RunFrames(3);
        // 'a' is written within Start, 'b' and 'c' in the first frame, 'd' and 'e' in the second.
        // When the owner goes midway, the code runs on to its next co_await and is not resumed,
        // which leaves "abc".
        EXPECT_EQ(steps, destroyMidway ? "abc" : "abcde");
        EXPECT_TRUE(!walker || walker->tasks.IsEmpty());
    }
}

TEST_F(Tasks, ReportWhatNobodyAwaitedToTheErrorLog) {
    TaskScope scope;
    scope.Start(Fail(true));
    scope.Start(Fail(false));
    RunFrames();

    EXPECT_THAT(TakeLog(Severity::Exception), ElementsAre(HasSubstr("early"), HasSubstr("late")));
    // An awaited failure is thrown to whoever awaits it.
    EXPECT_THROW(Await(Fail(false)), std::runtime_error);
}

TEST_F(Tasks, DelayByTheKindOfTimeAskedFor) {
    host->runtime.GetClock().SetTimeScale(0.5f);
    const Task<> game = Delay(1.0);
    const Task<> unscaled = Delay(1.0, TimeKind::Unscaled);
    const Task<> real = Delay(60.0, TimeKind::Real);

    // At 60 frames a second the unscaled second ends with frame 60. The game clock runs at half
    // speed and needs 120 frames.
    RunFrames(59);
    EXPECT_FALSE(unscaled.IsFinished());
    RunFrames();
    EXPECT_TRUE(unscaled.IsFinished());

    machine.Background(*host, 60.0);
    RunFrames();
    EXPECT_TRUE(real.IsFinished());
    // The minute in the background counts for real time, but must not carry the game's delay to
    // its end.
    EXPECT_FALSE(game.IsFinished());
    RunSeconds(1.0);
    EXPECT_TRUE(game.IsFinished());
}

TEST_F(Tasks, CanBeCancelledOrGivenATimeLimit) {
    EXPECT_EQ(Await(WithTimeLimit(ValueAfter(0.1, 5), 0.2)), 5);
    EXPECT_THROW(Await(WithTimeLimit(ValueAfter(0.3, 5), 0.2)), TimedOut);

    CancellationSource source;
    EXPECT_EQ(Await(WithCancellation(ValueAfter(0.1, 5), source.Token())), 5);
    Task<int> waiting = WithCancellation(ValueAfter(0.1, 5), source.Token());
    source.Cancel();
    // Cancelling finishes the wait within the call, with no frame run; reading the result then
    // throws.
    ASSERT_TRUE(waiting.IsFinished());
    EXPECT_THROW(waiting.Result(), OperationCanceled);
}

TEST_F(Tasks, ShareTheFirstOutcomeOfACompletionSource) {
    const CompletionSource<std::string> source;
    Task<std::string> early = source.Wait();
    // A waiter whose task is dropped at once must not disturb the others.
    static_cast<void>(source.Wait());

    EXPECT_TRUE(source.SetResult("first"));
    EXPECT_FALSE(source.SetResult("second"));

    EXPECT_EQ(early.Result(), "first");
    EXPECT_EQ(source.Wait().Result(), "first");
}

TEST_F(Tasks, GoToAWorkerThreadAndComeBack) {
    EXPECT_NE(Await(RunOnWorker([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    // A result that can only be moved has to make the trip back as well.
    EXPECT_EQ(*Await(RunOnWorker([] { return std::make_unique<int>(3); })), 3);
    EXPECT_THROW(Await(RunOnWorker([] { throw std::out_of_range("on the worker"); })), std::out_of_range);
}

} // namespace
} // namespace Tolva::Engine
