#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Engine {
class SceneObject;
}

namespace Tolva::Gameplay {

/// Tells the HUD's booster button which scene object the extra column is.
class IExtraColumnTarget {
public:
    virtual ~IExtraColumnTarget() = default;

    /// Null before there has been one, and once it has been destroyed.
    virtual Engine::SceneObject* ColumnTarget() const = 0;
    virtual void SetColumnTarget(Engine::SceneObject& target) = 0;
    /// Raised by every SetColumnTarget, also with the same object.
    virtual const Engine::Event<Engine::SceneObject&>& ExtraColumnTargetChanged() const = 0;
};

} // namespace Tolva::Gameplay
