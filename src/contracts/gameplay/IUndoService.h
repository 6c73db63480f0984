#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Gameplay {

/// The undo booster: takes back the last move for one unit of a stored stock.
class IUndoService {
public:
    virtual ~IUndoService() = default;

    /// Whether a stock is stored and above 0. Read UndoLeft first, which creates a new player's stock.
    virtual bool IsUndoAvailable() const = 0;
    virtual int UndoLeft() const = 0;
    /// The stock that a watched ad grants.
    virtual int UndoCountForAd() const = 0;
    /// With the stock empty this offers a rewarded ad instead, which refills the stock and undoes nothing.
    virtual void Undo() = 0;
    virtual void AddAvailableCount(int count) = 0;
    virtual const Engine::Event<>& UndoStateChanged() const = 0;
};

} // namespace Tolva::Gameplay
