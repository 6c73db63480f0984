#pragma once

#include "engine/runtime/ErrorLog.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tolva::Engine {

namespace Detail {

struct Slot {
    bool connected = true;
};

/// An event's handlers, apart from the event so that a raise survives the event's destruction.
class SlotList {
public:
    void Add(std::shared_ptr<Slot> slot) { slots.push_back(std::move(slot)); }
    void Remove(Slot& slot);
    void RemoveAll();

    /// Visits the slots that were there when the walk began, as long as they stay connected.
    template <typename Visit>
    void Walk(const Visit& visit) {
        const WalkGuard guard(*this);
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->connected) {
                visit(*slots[i]);
            }
        }
    }

private:
    struct WalkGuard {
        explicit WalkGuard(SlotList& list) : list(list) { ++list.walks; }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;
        ~WalkGuard() {
            --list.walks;
            list.Sweep();
        }
        SlotList& list;
    };

    void Sweep();

    std::vector<std::shared_ptr<Slot>> slots;
    int walks = 0;
    bool needsSweep = false;
};

} // namespace Detail

/// Keeps one handler connected. Disconnects when dropped or overwritten, and may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::SlotList> list, std::weak_ptr<Detail::Slot> slot);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Disconnect(); }

    void Disconnect();
    bool IsConnected() const;

private:
    std::weak_ptr<Detail::SlotList> list;
    std::weak_ptr<Detail::Slot> slot;
};

/// Subscriptions that end together: `subscriptions += event.Subscribe(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> subscriptions;
};

/// A multicast event of the main thread. Its owner hands out a const reference: others subscribe, only it raises.
///
/// Handlers run in subscription order. One added during a raise waits for the next; one removed during a raise is not
/// called. A handler may destroy the event, which ends the raise.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        if (list) {
            list->RemoveAll();
        }
    }

    Subscription Subscribe(Handler handler) const {
        if (!list) {
            list = std::make_shared<Detail::SlotList>();
        }
        const std::shared_ptr<Detail::Slot> slot = std::make_shared<HandlerSlot>(std::move(handler));
        list->Add(slot);
        return {list, slot};
    }

    /// An exception from a handler ends the raise and reaches the caller.
    void Raise(Args... args) {
        Walk([&](Detail::Slot& slot) { static_cast<HandlerSlot&>(slot).handler(args...); });
    }

    /// For the engine's own callbacks: an exception from a handler goes to the error log, and the next one runs.
    void RaiseGuarded(Args... args) {
        Walk([&](Detail::Slot& slot) { Guarded([&] { static_cast<HandlerSlot&>(slot).handler(args...); }); });
    }

private:
    struct HandlerSlot : Detail::Slot {
        explicit HandlerSlot(Handler handler) : handler(std::move(handler)) {}
        Handler handler;
    };

    template <typename Visit>
    void Walk(const Visit& visit) {
        if (const auto kept = list) {
            kept->Walk(visit);
        }
    }

    mutable std::shared_ptr<Detail::SlotList> list; // Made at the first subscription: most events never get one.
};

} // namespace Tolva::Engine
