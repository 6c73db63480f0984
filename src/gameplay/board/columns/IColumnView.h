#pragma once

#include "contracts/gameplay/ItemModelBase.h"
#include "engine/runtime/Math.h"

namespace Tolva::Engine {
class Transform;
}

namespace Tolva::Gameplay {

/// One column on screen, as its presenter, its rings and the field see it. Positions are in the world.
class IColumnView {
public:
    virtual ~IColumnView() = default;

    virtual int MaxItemsCount() const = 0;
    /// Lifts the top ring.
    virtual void AnimateSelection() = 0;
    virtual void AnimateDeselection() = 0;
    virtual void PlayColumnConfettiEffect(int colorId) = 0;
    virtual void StopColumnConfettiEffect() = 0;
    virtual void PlayColumnStarsEffect() = 0;
    virtual void StopColumnStarsEffect() = 0;
    virtual void SetSolved(bool solved, bool animated) = 0;
    /// Hands the top ring to the transfer list. It moves once another column takes it.
    virtual void RemoveLastItem() = 0;
    virtual void SetupPosition(glm::vec3 position, Engine::Transform& parent) = 0;
    virtual void Setup(const ItemModels& items, int availableCount, int capacity) = 0;
    /// Takes the first ring of the transfer list, if any, and brings it in. `queueIndex` is its place in its run.
    virtual void Add(const ItemModelBase& item, int queueIndex) = 0;
    virtual void UpdateStick(int availableCount, int capacity) = 0;
    virtual glm::vec3 ItemPositionForIndex(int index) const = 0;
    /// Where a lifted ring hovers and a travelling one passes.
    virtual glm::vec3 TopPosition() const = 0;
    /// The turns of a ring on its way between that slot and the top.
    virtual int ItemRotationTimesForIndex(int index) const = 0;
    virtual void UpdateItemsMaterials() = 0;
    virtual void UpdateStickMaterial() = 0;
    virtual void DestroySelf() = 0;
};

} // namespace Tolva::Gameplay
