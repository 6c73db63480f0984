/*
 * Checks the events and the signal bus where handlers change the very thing that is calling them.
 */
#include "engine/runtime/Event.h"
#include "engine/runtime/SignalBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tolva::Engine {

// In the first raise, b is disconnected before its turn and d joins too late, which gives "ac".
// The second raise reaches d and gives "acd".
TEST(Events, CallHandlersInOrderAndMindChangesMadeDuringARaise) {
    Event<> event;
    std::string calls;
    Subscription removed;
    Subscription added;
    const Subscription first = event.Subscribe([&] {
        calls += 'a';
        removed.Disconnect();
        if (!added.IsConnected()) {
            added = event.Subscribe([&] { calls += 'd'; });
        }
    });
    removed = event.Subscribe([&] { calls += 'b'; });
    const Subscription last = event.Subscribe([&] { calls += 'c'; });

    event.Raise();
    event.Raise();

    EXPECT_EQ(calls, "acacd");
}

TEST(Events, SurviveTheirOwnersDestructionInTheMiddleOfARaise) {
    auto event = std::make_unique<Event<int>>();
    int calls = 0;
    Subscription destroyer = event->Subscribe([&](int) {
        // The handler destroys the event and then its own subscription while running, yet still
        // uses its captures afterwards. Raise must therefore keep the running handler alive and
        // not touch the event again.
        event.reset();
        destroyer = {};
        ++calls;
    });
    const Subscription never = event->Subscribe([&](int) { ++calls; });

    event->Raise(1);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(never.IsConnected());
}

TEST(Signals, ReachTheListenersOfTheirTypeOnceDeclared) {
    struct Jump {
        int height = 0;
    };
    SignalBus bus;
    // Firing an undeclared type throws, so Declare comes first.
    EXPECT_THROW(bus.Fire<Jump>(), std::logic_error);

    bus.Declare<Jump>();
    int height = 0;
    const Subscription subscription = bus.Subscribe<Jump>([&](const Jump& jump) { height = jump.height; });
    bus.Fire(Jump{7});

    EXPECT_EQ(height, 7);
}

} // namespace Tolva::Engine
