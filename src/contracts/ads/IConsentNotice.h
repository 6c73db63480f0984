#pragma once

#include "contracts/ads/ConsentStatus.h"
#include "engine/runtime/Task.h"

namespace Tolva::Ads {

/// The start-up step that asks for the player's consent where the law requires it.
class IConsentNotice {
public:
    virtual ~IConsentNotice() = default;

    virtual ConsentStatus Status() const = 0;
    /// Finishes when the player has answered, or when there is nothing to ask.
    virtual Engine::Task<> CheckConsentStatus() = 0;
};

} // namespace Tolva::Ads
