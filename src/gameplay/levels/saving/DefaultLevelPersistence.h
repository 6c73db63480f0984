#pragma once

#include "contracts/gameplay/LevelState.h"

#include <string>

namespace Tolva::Core {
class IPrefsPersistence;
}

namespace Tolva::Gameplay {

struct GameFieldLayouts;

/// Keeps the one unfinished level of a progression.
class ILevelStatePersistence {
public:
    virtual ~ILevelStatePersistence() = default;

    virtual void SaveLevelState(const LevelState& state) = 0;
    /// The saved state if it has this level's id, with the level as it was when saved; otherwise the level untouched.
    virtual LevelState LoadLevelState(const LevelData& initialData) const = 0;
    virtual void ResetState() = 0;
};

/// Keeps it as JSON in the preferences store. A save that fails, and a stored text that is damaged, are only logged.
class DefaultLevelPersistence final : public ILevelStatePersistence {
public:
    DefaultLevelPersistence(Core::IPrefsPersistence& persistence, const GameFieldLayouts& layouts,
                            const std::string& prefix);

    void SaveLevelState(const LevelState& state) override;
    LevelState LoadLevelState(const LevelData& initialData) const override;
    void ResetState() override;

private:
    Core::IPrefsPersistence& persistence;
    const GameFieldLayouts& layouts;
    std::string key;
};

} // namespace Tolva::Gameplay
