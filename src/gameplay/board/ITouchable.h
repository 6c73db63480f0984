#pragma once

namespace Tolva::Gameplay {

/// A component that takes the presses on its object's collider.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    virtual void Touch() = 0;
};

} // namespace Tolva::Gameplay
