#pragma once

#include "gameplay/board/columns/ColumnViewBase.h"

namespace Tolva::Gameplay {

class DefaultItemViewFactory;
class QuestionItemViewFactory;

/// A column whose rings always show their colours.
class DefaultColumnView : public ColumnViewBase {
public:
    class Factory;

    explicit DefaultColumnView(const Parts& parts) : ColumnViewBase(parts) {}

    using ColumnViewBase::Construct;
    void Construct(const DefaultItemViewFactory& factory) { itemFactory = &factory; }

private:
    ItemViewBase& CreateItem(const ItemModelBase& item) override;

    const DefaultItemViewFactory* itemFactory = nullptr;
};

/// A column whose lower rings can be hidden.
class QuestionColumnView final : public ColumnViewBase {
public:
    class Factory;

    explicit QuestionColumnView(const Parts& parts) : ColumnViewBase(parts) {}

    using ColumnViewBase::Construct;
    void Construct(const QuestionItemViewFactory& factory) { itemFactory = &factory; }

    /// Hides that many rings from the bottom, and reveals the others.
    void UpdateMaterials(int hiddenCount);

private:
    ItemViewBase& CreateItem(const ItemModelBase& item) override;

    const QuestionItemViewFactory* itemFactory = nullptr;
};

/// The booster's column: a faint place on the ground until it is granted its first slot, then a growing stick.
class ExtraColumnView final : public DefaultColumnView {
public:
    class Factory;

    struct ExtraParts {
        Engine::SceneObject& inactiveStick;
        Engine::SceneObject& activeStick;
        /// Plays when it is activated.
        Engine::SceneObject& activeStickSpawnEffect;
        Engine::SceneObject& buttonPlace;
    };

    ExtraColumnView(const Parts& parts, const ExtraParts& extra) : DefaultColumnView(parts), extra(extra) {}

    void Setup(const ItemModels& items, int availableCount, int capacity) override;
    void UpdateStick(int availableCount, int capacity) override;
    void AnimateSelection() override;
    void AnimateDeselection() override;
    void RemoveLastItem() override;

    /// Where the booster's button belongs: over the stick, however tall that can grow.
    /// It is inactive while a lifted ring hovers there.
    Engine::SceneObject& ButtonPlace() const { return extra.buttonPlace; }

private:
    void ShowStickFor(int availableCount);

    ExtraParts extra;
};

} // namespace Tolva::Gameplay
