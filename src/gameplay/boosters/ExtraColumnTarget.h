/*
 * Holds the scene object that is the current target for the extra column and announces each one
 * that is set. The handle is stored before the event is raised, so a listener that asks
 * ColumnTarget gets the new object.
 */
#pragma once

#include "contracts/gameplay/IExtraColumnTarget.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Tolva::Gameplay {

class ExtraColumnTarget final : public IExtraColumnTarget {
public:
    Engine::SceneObject* ColumnTarget() const override { return columnTarget.Get(); }
    void SetColumnTarget(Engine::SceneObject& target) override {
        columnTarget = target;
        extraColumnTargetChanged.Raise(target);
    }
    const Engine::Event<Engine::SceneObject&>& ExtraColumnTargetChanged() const override {
        return extraColumnTargetChanged;
    }

private:
    Engine::Handle<Engine::SceneObject> columnTarget;
    Engine::Event<Engine::SceneObject&> extraColumnTargetChanged;
};

} // namespace Tolva::Gameplay
