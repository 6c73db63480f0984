#pragma once

#include "contracts/gameplay/GameplaySettings.h"

#include <span>

namespace Tolva::Gameplay {

/// Chooses the variant of the board, once for the whole run.
class IGameplaySettingsProvider {
public:
    virtual ~IGameplaySettingsProvider() = default;

    virtual std::span<const GameplaySettings> AvailableSettings() const = 0;
    virtual const GameplaySettings& Settings() const = 0;
};

} // namespace Tolva::Gameplay
