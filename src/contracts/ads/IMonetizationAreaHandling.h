#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Ads {

/// Counts the fullscreen ads on screen, so that a second one is refused and a trip to the background that an ad
/// caused can be told from the player's own.
class IMonetizationAreaHandling {
public:
    virtual ~IMonetizationAreaHandling() = default;

    virtual bool IsInArea() const = 0;
    /// Raised when the last of them has gone.
    virtual const Engine::Event<>& AreaLeft() const = 0;
    virtual void EnterArea() = 0;
    virtual void LeaveArea() = 0;
};

} // namespace Tolva::Ads
