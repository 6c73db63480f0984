#pragma once

namespace Tolva::Gameplay {

/// Something that has a level in play to write down before the application may be killed.
class ILevelStateSaver {
public:
    virtual ~ILevelStateSaver() = default;

    virtual void SaveLevelState() = 0;
};

} // namespace Tolva::Gameplay
