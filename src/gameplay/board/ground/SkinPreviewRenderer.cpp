/*
 * Shows a ring to the preview camera between `Enable` and `Disable`. The view is made on the first
 * `Enable` and then kept, hidden while disabled; changed settings reach it through `UpdateView`.
 */
#include "gameplay/board/ground/SkinPreviewRenderer.h"

#include "engine/scene/World.h"
#include "gameplay/board/ground/SkinPreviewCamera.h"
#include "gameplay/board/rings/DefaultItemView.h"
#include "gameplay/board/rings/ItemSettingsProvider.h"
#include "gameplay/board/rings/ItemViewFactories.h"

namespace Tolva::Gameplay {

const std::shared_ptr<Engine::RenderTexture>& SkinPreviewRenderer::RenderTexture() const {
    return services->previewCamera.RenderTexture();
}

void SkinPreviewRenderer::Enable() {
    services->previewCamera.Object().SetActive(true);
    if (!view) {
        view = services->factory.Create(model, content);
        // The preview camera's mask lets one layer through, so the ring must be on it.
        view->Object().SetLayer(GetWorld().LayerNamed(previewLayerName));
    }
    view->Object().SetActive(true);
    view->AnimateUp(view->GetTransform().Position(), 0, false);
    // Catches up on settings that came before the view existed.
    UpdateView();
}

void SkinPreviewRenderer::Disable() {
    services->previewCamera.Object().SetActive(false);
    if (view) {
        view->Object().SetActive(false);
    }
}

void SkinPreviewRenderer::OnEnable() {
    settingsChanged = services->itemSettings.SettingsChanged().Subscribe([this] { UpdateView(); });
}

void SkinPreviewRenderer::UpdateView() {
    // A change before the first `Enable` finds no view and is skipped here.
    if (view && services->itemSettings.HasSettings()) {
        view->UseMainMaterial(services->itemSettings.GetMaterialFor(model.ColorId()));
        view->UseModel(services->itemSettings.GetModel());
    }
}

} // namespace Tolva::Gameplay
