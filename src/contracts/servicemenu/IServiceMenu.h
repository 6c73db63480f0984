#pragma once

#include "engine/runtime/Event.h"

#include <string_view>

namespace Tolva::Engine {
class Uri;
}

namespace Tolva::ServiceMenu {

/// Whether the testers' menu is unlocked on this device, and the links that unlock it.
class IServiceMenu {
public:
    virtual ~IServiceMenu() = default;

    virtual bool IsMenuEnabled() const = 0;

    /// Offers a deep link to the unlock handshake. True when it was meant for the service menu.
    virtual bool Handle(std::string_view link) = 0;
    virtual bool Handle(const Engine::Uri& uri) = 0;

    /// Raised when `IsMenuEnabled` has been set, to either value.
    virtual const Engine::Event<>& ServiceMenuUpdated() const = 0;
};

} // namespace Tolva::ServiceMenu
