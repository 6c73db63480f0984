#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Gameplay {

/// The extra-column booster: grows the level's extra column by one slot for one unit of a stored stock.
/// With no level loaded, whatever depends on the level answers 0 or false.
class IExtraColumnService {
public:
    virtual ~IExtraColumnService() = default;

    /// The stock.
    virtual int ExtraItemsLeft() const = 0;
    /// Slots granted in this level.
    virtual int ExtraItemsCount() const = 0;
    virtual int ExtraMaxItemsCount() const = 0;
    /// Whether the extra column can still grow.
    virtual bool IsExtraItemsAvailable() const = 0;
    /// With the stock empty, a watched rewarded ad pays instead. Does nothing when the column cannot grow.
    virtual void AddItem() = 0;
    virtual void AddAvailableCount(int count) = 0;
    /// Also raised for every loaded level.
    virtual const Engine::Event<>& ExtraColumnStateChanged() const = 0;
};

/// Fired on the signal bus by a tap on the extra column's target; the HUD treats it as its own booster button.
struct ExtraColumnTapSignal {};

} // namespace Tolva::Gameplay
