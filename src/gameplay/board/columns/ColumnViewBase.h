#pragma once

#include "engine/scene/Component.h"
#include "gameplay/board/ITouchable.h"
#include "gameplay/board/columns/ColumnPresenters.h"
#include "gameplay/board/columns/IColumnView.h"

#include <memory>
#include <span>
#include <vector>

namespace Tolva::Core {
class VfxPlayer;
class VfxPlayerWithCallback;
} // namespace Tolva::Core

namespace Tolva::Gameplay {

struct ColumnSettings;
class IItemTransferService;
class ItemViewBase;
class StickSettingsProvider;
class StickView;

/// One column on screen: its stick, its rings, its tap box and its celebration. It makes its rings when it starts, and
/// takes taps once they have all dropped in.
class ColumnViewBase : public Engine::Component, public IColumnView, public ITouchable {
public:
    struct Parts {
        StickView& stick;
        /// The rings hang under it.
        Engine::Transform& elementsRoot;
        Core::VfxPlayerWithCallback& columnConfettiEffect;
        Core::VfxPlayer& columnStarsEffect;
    };

    void Construct(std::unique_ptr<IColumnPresenter> columnPresenter, IItemTransferService& transfers,
                   const ColumnSettings& columnSettings, const StickSettingsProvider& stickSettingsProvider);

    int MaxItemsCount() const override { return maxItemsCount; }
    void AnimateSelection() override { SelectItem(); }
    void AnimateDeselection() override { DeselectItem(); }
    void PlayColumnConfettiEffect(int colorId) override;
    void StopColumnConfettiEffect() override;
    void PlayColumnStarsEffect() override;
    void StopColumnStarsEffect() override;
    void SetSolved(bool solved, bool animated) override;
    void RemoveLastItem() override;
    void SetupPosition(glm::vec3 position, Engine::Transform& parent) override;
    void Setup(const ItemModels& items, int availableCount, int capacity) override;
    void Add(const ItemModelBase& item, int queueIndex) override;
    void UpdateStick(int availableCount, int capacity) override;
    glm::vec3 ItemPositionForIndex(int index) const override;
    glm::vec3 TopPosition() const override;
    int ItemRotationTimesForIndex(int index) const override;
    void UpdateItemsMaterials() override;
    void UpdateStickMaterial() override;
    void DestroySelf() override;
    void Touch() override;

    /// Bottom first. A ring that is on its way here counts already.
    std::span<ItemViewBase* const> ItemViews() const { return itemViews; }
    bool IsTouchable() const { return isTouchable; }
    /// Whether its top ring is lifted.
    bool IsSelected() const { return isSelected; }
    /// Whether it has opened, nothing of it moves but particles and a hovering ring, and no celebration is to come.
    bool IsSettled() const;

protected:
    explicit ColumnViewBase(const Parts& parts) : parts(parts) {}

    virtual ItemViewBase& CreateItem(const ItemModelBase& item) = 0;

private:
    void Start() override;
    void OnEnable() override { presenter->Enable(); }
    void OnDisable() override { presenter->Disable(); }
    void OnDestroy() override { presenter->ViewDestroyed(); }

    void SetupCollider();
    void SetupItems();
    void SelectItem();
    void DeselectItem();
    void Take(ItemViewBase& item);
    int ItemsCount() const { return static_cast<int>(itemViews.size()); }
    float ItemPositionYForIndex(int index) const;

    Parts parts;
    std::unique_ptr<IColumnPresenter> presenter;
    IItemTransferService* transferService = nullptr;
    const ColumnSettings* settings = nullptr;
    const StickSettingsProvider* stickSettings = nullptr;
    std::vector<ItemViewBase*> itemViews;
    int maxItemsCount = 0;
    int itemsStillOpening = 0;
    bool isTouchable = false;
    bool isSelected = false;
};

} // namespace Tolva::Gameplay
