/*
 * Disconnecting marks a slot, which stops its handler at once, and then sweeps it out of the list,
 * though not before any running walk has ended. Subscriptions hold weak pointers, so ending one
 * after its event is gone does nothing.
 */
#include "engine/runtime/Event.h"

namespace Tolva::Engine {

namespace Detail {

void SlotList::Remove(Slot& slot) {
    slot.connected = false;
    needsSweep = true;
    Sweep();
}

void SlotList::RemoveAll() {
    for (const auto& slot : slots) {
        slot->connected = false;
    }
}

void SlotList::Sweep() {
    // Walks go by index, so nothing may move during one. The flag then stays set, and the
    // outermost WalkGuard sweeps.
    if (walks > 0 || !std::exchange(needsSweep, false)) {
        return;
    }
    // A handler may own a subscription to this very event, so the list is whole again before any handler dies.
    std::vector<std::shared_ptr<Slot>> dead;
    for (auto& slot : slots) {
        if (!slot->connected) {
            dead.push_back(std::move(slot));
        }
    }
    std::erase(slots, nullptr);
}

} // namespace Detail

Subscription::Subscription(std::weak_ptr<Detail::SlotList> list, std::weak_ptr<Detail::Slot> slot)
    : list(std::move(list)), slot(std::move(slot)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Takes the old connection and ends it on leaving this block, once the new pointers are in
        // place.
        const Subscription previous(std::move(*this));
        list = std::move(other.list);
        slot = std::move(other.slot);
    }
    return *this;
}

void Subscription::Disconnect() {
    const auto ownList = std::exchange(list, {}).lock();
    const auto ownSlot = std::exchange(slot, {}).lock();
    if (ownList && ownSlot) {
        ownList->Remove(*ownSlot);
    }
}

bool Subscription::IsConnected() const {
    const auto ownSlot = slot.lock();
    return ownSlot && ownSlot->connected;
}

void Subscriptions::operator+=(Subscription subscription) {
    subscriptions.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    // Empties the member first, so a handler whose destruction reaches this object again finds a
    // valid, empty list.
    std::exchange(subscriptions, {}).clear();
}

} // namespace Tolva::Engine
