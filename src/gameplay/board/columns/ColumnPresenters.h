#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "gameplay/board/BoardServices.h"

namespace Tolva::Analytics {
class IGameAnalytics;
}

namespace Tolva::Gameplay {

class IColumnModel;
class IColumnView;
class IHiddenContentService;
class ItemModelBase;
class QuestionColumnModel;
class QuestionColumnView;

/// What a column's view tells its presenter: its lifetime, and the player's taps.
class IColumnPresenter {
public:
    virtual ~IColumnPresenter() = default;

    virtual void Start() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void ViewDestroyed() = 0;
    virtual void Touch() = 0;
    /// Whether it is waiting to celebrate a solved column.
    virtual bool IsWaiting() const = 0;
};

/// Follows one column's model with its view, sounds and haptics. The view owns it, and the model must outlive the
/// view's object.
class ColumnPresenterBase : public IColumnPresenter {
public:
    ColumnPresenterBase(IColumnModel& model, Analytics::IGameAnalytics& analytics, BoardServices services)
        : model(model), analytics(analytics), services(services) {}

    void Initialize(IColumnView& columnView) { view = &columnView; }

    void Start() override;
    void Enable() override;
    void Disable() override;
    void ViewDestroyed() override;
    void Touch() override;
    bool IsWaiting() const override { return !tasks.IsEmpty(); }

protected:
    virtual void UpdateItemsMaterials();
    virtual void OnColumnUpdated() {}

private:
    void UpdateStickMaterial();
    void OnColumnSelected();
    void OnColumnDeselected();
    void OnColumnSolved();
    void OnColumnSizeUpdated();
    void OnItemRemoved();
    void OnItemAdded(const ItemModelBase& item, int index);
    void OnItemsMoved();
    void UpdateSolved();

    IColumnModel& model;
    IColumnView* view = nullptr;
    Analytics::IGameAnalytics& analytics;
    BoardServices services;
    bool isActive = false;
    bool isSolved = false;
    int solvedColorId = 0;
    Engine::Subscriptions subscriptions;
    Engine::TaskScope tasks;
};

class DefaultColumnPresenter final : public ColumnPresenterBase {
public:
    using ColumnPresenterBase::ColumnPresenterBase;
};

/// The booster's column is tapped like any other; it is grown by the HUD's button.
class ExtraColumnPresenter final : public ColumnPresenterBase {
public:
    using ColumnPresenterBase::ColumnPresenterBase;

    /// Does nothing: a tap on the column never spends the booster.
    void NotifyTouchOnExtraModel() {}
};

/// Also keeps the lower rings hidden for as long as the model and the testers' switch say so.
class QuestionColumnPresenter final : public ColumnPresenterBase {
public:
    QuestionColumnPresenter(QuestionColumnModel& model, Analytics::IGameAnalytics& analytics, BoardServices services,
                            const IHiddenContentService& hiddenContentService);

    void Initialize(QuestionColumnView& columnView);

    void Enable() override;
    void Disable() override;

private:
    void UpdateItemsMaterials() override;
    void OnColumnUpdated() override { UpdateItemsMaterials(); }
    void OnVisibilityChanged(bool /*isHidden*/) { UpdateItemsMaterials(); }

    const QuestionColumnModel& questionModel;
    QuestionColumnView* questionView = nullptr;
    const IHiddenContentService& hiddenContentService;
    Engine::Subscription visibilityChanged;
};

} // namespace Tolva::Gameplay
