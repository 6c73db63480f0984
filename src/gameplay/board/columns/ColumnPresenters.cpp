/*
 * Connects a column's model with its view. Presses go to the model, and the events it raises come
 * back to handlers that animate the view, play sound and feedback, and count moves. The view must
 * be set through Initialize before anything else here uses it. A solved column is celebrated after
 * a delay, so that step reads the model afresh.
 */
#include "gameplay/board/columns/ColumnPresenters.h"

#include "contracts/analytics/IGameAnalytics.h"
#include "contracts/device/IFeedbackService.h"
#include "contracts/device/ISoundService.h"
#include "contracts/gameplay/IHiddenContentService.h"
#include "engine/runtime/Waits.h"
#include "gameplay/board/columns/ColumnViews.h"
#include "gameplay/rules/ColumnModels.h"

namespace Tolva::Gameplay {
namespace {

/// Time for the rings to arrive before a solved column is celebrated.
constexpr double SOLVED_EFFECT_DELAY = 0.5;

} // namespace

// Shows the state the column already has. One that is solved from the outset gets its stars, but
// not the confetti, sound and feedback that UpdateSolved gives to a solve in play.
void ColumnPresenterBase::Start() {
    isActive = true;
    isSolved = model.IsSolved();
    solvedColorId = model.SolvedColorId();
    view->Setup(model.Items(), model.AvailableItemsCount(), model.MaxItemsCount());
    view->SetSolved(isSolved, false);
    if (isSolved) {
        view->PlayColumnStarsEffect();
    }
    UpdateItemsMaterials();
    UpdateStickMaterial();
}

// Adds a full set of subscriptions on each call, so calls must alternate with Disable, which drops
// them all.
void ColumnPresenterBase::Enable() {
    isActive = true;
    subscriptions += model.ColumnDeselected().Subscribe([this] { OnColumnDeselected(); });
    subscriptions += model.ColumnSelected().Subscribe([this] { OnColumnSelected(); });
    subscriptions += model.ColumnSolved().Subscribe([this] { OnColumnSolved(); });
    subscriptions += model.ColumnUpdated().Subscribe([this] { OnColumnUpdated(); });
    subscriptions += model.ColumnSizeUpdated().Subscribe([this] { OnColumnSizeUpdated(); });
    subscriptions += model.ItemAdded().Subscribe([this](const auto& item, int index) { OnItemAdded(item, index); });
    subscriptions += model.ItemRemoved().Subscribe([this] { OnItemRemoved(); });
    subscriptions += model.ItemsMoved().Subscribe([this] { OnItemsMoved(); });
}

// A celebration that is still waiting is not cancelled; it finds isActive false and does nothing,
// unless Enable came in between.
void ColumnPresenterBase::Disable() {
    subscriptions.Clear();
    isActive = false;
}

// A waiting celebration must not reach the view any more; the cleared flag makes UpdateSolved
// return before it uses it.
void ColumnPresenterBase::ViewDestroyed() {
    isActive = false;
    tasks.Close();
}

// Changes nothing in the view itself; what the press leads to arrives through the model's events.
void ColumnPresenterBase::Touch() {
    model.Touch();
}

void ColumnPresenterBase::UpdateItemsMaterials() {
    view->UpdateItemsMaterials();
}

void ColumnPresenterBase::UpdateStickMaterial() {
    view->UpdateStickMaterial();
}

void ColumnPresenterBase::OnColumnSelected() {
    view->AnimateSelection();
    services.sound.Play(Device::Sound::ItemMoveUp);
    services.feedback.Feedback(Device::Feedback::ItemMoveUp);
}

void ColumnPresenterBase::OnColumnDeselected() {
    view->AnimateDeselection();
}

void ColumnPresenterBase::OnColumnSolved() {
    // Set at once, not after the wait, so that a ring removed meanwhile is handled as leaving a
    // solved column.
    isSolved = true;
    solvedColorId = model.SolvedColorId();
    // A column that is solved, undone and solved again within the wait is celebrated once.
    tasks.Cancel();
    tasks.Start(Engine::After(SOLVED_EFFECT_DELAY, [this] { UpdateSolved(); }));
}

void ColumnPresenterBase::OnColumnSizeUpdated() {
    view->UpdateStick(model.AvailableItemsCount(), model.MaxItemsCount());
}

void ColumnPresenterBase::OnItemRemoved() {
    // Reads the stored flag, which is cleared only at the end, to tell whether effects may be
    // running. A waiting celebration is left alone, as UpdateSolved asks the model again.
    if (isSolved) {
        view->StopColumnConfettiEffect();
        view->StopColumnStarsEffect();
    }
    view->RemoveLastItem();
    view->SetSolved(false, true);
    isSolved = false;
}

void ColumnPresenterBase::OnItemAdded(const ItemModelBase& item, int index) {
    view->Add(item, index);
}

void ColumnPresenterBase::OnItemsMoved() {
    // Rises by one for each ItemsMoved event, however many ItemAdded events there are.
    analytics.IncrementMovesCount();
}

void ColumnPresenterBase::UpdateSolved() {
    // The column may have been undone during the wait, so the state and the colour for the
    // confetti are taken from the model again.
    isSolved = model.IsSolved();
    solvedColorId = model.SolvedColorId();
    if (!isActive || !isSolved) {
        return;
    }
    view->SetSolved(true, true);
    services.sound.Play(Device::Sound::ColumnComplete);
    services.feedback.Feedback(Device::Feedback::ColumnComplete);
    view->PlayColumnConfettiEffect(solvedColorId);
    view->PlayColumnStarsEffect();
}

// The base and questionModel refer to the same model; the second keeps its full type, which
// HiddenItemsCount needs.
QuestionColumnPresenter::QuestionColumnPresenter(QuestionColumnModel& model, Analytics::IGameAnalytics& analytics,
                                                 BoardServices services,
                                                 const IHiddenContentService& hiddenContentService)
    : ColumnPresenterBase(model, analytics, services), questionModel(model),
      hiddenContentService(hiddenContentService) {}

// Keeps the same view under its own type as well, for UpdateItemsMaterials, which must not run
// before this.
void QuestionColumnPresenter::Initialize(QuestionColumnView& columnView) {
    ColumnPresenterBase::Initialize(columnView);
    questionView = &columnView;
}

void QuestionColumnPresenter::Enable() {
    ColumnPresenterBase::Enable();
    // Held apart from the base's subscriptions, so Disable has to disconnect it separately.
    visibilityChanged =
        hiddenContentService.VisibilityChanged().Subscribe([this](bool isHidden) { OnVisibilityChanged(isHidden); });
}

void QuestionColumnPresenter::Disable() {
    ColumnPresenterBase::Disable();
    visibilityChanged.Disconnect();
}

void QuestionColumnPresenter::UpdateItemsMaterials() {
    // With three hidden rings the view is given 3 while the switch hides them, and 0 once it shows
    // them; the model's count is untouched.
    questionView->UpdateMaterials(hiddenContentService.IsHidden() ? questionModel.HiddenItemsCount() : 0);
}

} // namespace Tolva::Gameplay
