/*
 * Passes the skin's materials, mesh and rotation for a ring's colour to its view. SetupView runs
 * the full set on Start and on each Update, and the question ring replaces only the material step,
 * so a skin change keeps a hidden ring hidden.
 */
#include "gameplay/board/rings/ItemPresenters.h"

#include "contracts/gameplay/ItemModelBase.h"
#include "gameplay/board/columns/ColumnSettings.h"
#include "gameplay/board/rings/ItemSettingsProvider.h"
#include "gameplay/board/rings/QuestionItemView.h"

namespace Tolva::Gameplay {

int ItemPresenterBase::ColorId() const {
    return model.ColorId();
}

void ItemPresenterBase::SetupView() {
    // Without settings the view stays as it is, and a later Update dresses it.
    if (!settingsProvider.HasSettings()) {
        return;
    }
    SetMainMaterial();
    SetModel();
    SetShadowMaterial();
    SetRotation();
}

void ItemPresenterBase::SetMainMaterial() {
    view->UseMainMaterial(settingsProvider.GetMaterialFor(ColorId()));
}

void ItemPresenterBase::SetModel() {
    view->UseModel(settingsProvider.GetModel());
}

void ItemPresenterBase::SetShadowMaterial() {
    view->UseShadowMaterial(settingsProvider.GetShadowMaterial());
}

void ItemPresenterBase::SetRotation() {
    view->UseRotation(settingsProvider.GetRotationFor(ColorId()));
}

void QuestionItemPresenter::Initialize(QuestionItemView& itemView) {
    ItemPresenterBase::Initialize(itemView);
    questionView = &itemView;
}

void QuestionItemPresenter::SetVisibility(bool hidden) {
    // Stored before the check: if there are no settings yet, the next SetupView still applies it.
    isHidden = hidden;
    if (Settings().HasSettings()) {
        SetMainMaterial();
    }
}

void QuestionItemPresenter::SetMainMaterial() {
    // The particles take the ring's real colour even while the ring itself is hidden.
    questionView->UseParticleColor(columnSettings.EffectColor(ColorId()));
    questionView->UseMainMaterial(
        Settings().GetMaterialFor(isHidden ? ItemSettingsProvider::HIDDEN_COLOR_ID : ColorId()));
}

} // namespace Tolva::Gameplay
