#pragma once

#include "engine/runtime/Event.h"

#include <map>
#include <stdexcept>
#include <typeindex>

namespace Tolva::Engine {

/// Events found by the type of their message, for senders and listeners that do not know each other.
/// Using a signal that no installer declared throws std::logic_error.
class SignalBus {
public:
    template <typename Signal>
    void Declare() {
        events.try_emplace(typeid(Signal));
    }

    template <typename Signal>
    Subscription Subscribe(std::function<void(const Signal&)> handler) {
        return Find(typeid(Signal)).Subscribe([handler = std::move(handler)](const void* signal) {
            handler(*static_cast<const Signal*>(signal));
        });
    }

    template <typename Signal>
    void Fire(const Signal& signal = {}) {
        Find(typeid(Signal)).Raise(&signal);
    }

private:
    Event<const void*>& Find(const std::type_info& type) {
        const auto found = events.find(type);
        if (found == events.end()) {
            throw std::logic_error("the signal " + TypeName(type) + " was not declared");
        }
        return found->second;
    }

    std::map<std::type_index, Event<const void*>> events;
};

} // namespace Tolva::Engine
