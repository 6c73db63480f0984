/*
 * Keeps a level's moves as a stack, newest last, and leaves the reversing of a step to whoever
 * subscribes to RestoreAction.
 */
#pragma once

#include "contracts/gameplay/ILevelHistory.h"

#include <span>
#include <vector>

namespace Tolva::Gameplay {

class LevelHistory final : public ILevelHistory {
public:
    LevelHistory() = default;
    explicit LevelHistory(std::span<const LevelMemento> mementos) : mementos(mementos.begin(), mementos.end()) {}

    // A view into the vector, not a copy: Register, Undo or Clear can invalidate it, so copy the
    // steps to keep them.
    std::span<const LevelMemento> State() const override { return mementos; }
    bool CanUndo() const override { return !mementos.empty(); }
    void Register(const LevelMemento& memento) override { mementos.push_back(memento); }
    void Undo() override;
    void Clear() override { mementos.clear(); }
    const Engine::Event<const LevelMemento&>& RestoreAction() const override { return restoreAction; }

private:
    std::vector<LevelMemento> mementos;
    Engine::Event<const LevelMemento&> restoreAction;
};

} // namespace Tolva::Gameplay
