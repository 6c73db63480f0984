#pragma once

#include "engine/runtime/Event.h"

#include <functional>

namespace Tolva::Device {

/// Remembers whether the player has rated the game, and runs the store's review flow.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    /// Carries the rating.
    virtual const Engine::Event<int>& UserRatedApp() const = 0;
    virtual bool IsUserRatedApp() const = 0;

    /// Calls back on a later frame, however the flow ends. The callback may be empty, and must check that what it
    /// uses is still alive.
    virtual void ShowNativePopup(std::function<void()> callback) = 0;
    /// Any rating marks the game as rated, for good.
    virtual void SetUserRating(int rating) = 0;
};

} // namespace Tolva::Device
