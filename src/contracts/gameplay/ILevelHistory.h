#pragma once

#include "contracts/gameplay/LevelState.h"
#include "engine/runtime/Event.h"

#include <span>

namespace Tolva::Gameplay {

/// The moves of one level that can still be taken back.
class ILevelHistory {
public:
    virtual ~ILevelHistory() = default;

    /// Oldest first. Valid until the history next changes.
    virtual std::span<const LevelMemento> State() const = 0;
    virtual bool CanUndo() const = 0;
    virtual void Register(const LevelMemento& memento) = 0;
    /// Drops the last move and raises RestoreAction with it. Does nothing when there is none.
    virtual void Undo() = 0;
    virtual void Clear() = 0;
    virtual const Engine::Event<const LevelMemento&>& RestoreAction() const = 0;
};

} // namespace Tolva::Gameplay
