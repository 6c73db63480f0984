/*
 * Asks its source for a report on each update, and rebuilds the page only when the report differs
 * from the one shown.
 */
#include "sdk/mediation/views/MediationDebuggerView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/input/Button.h"

namespace Tolva::Sdk {

void MediationDebuggerView::Awake() {
    closeClicked = parts.closeButton.Clicked().Subscribe([this] { Object().Destroy(); });
    Update();
}

void MediationDebuggerView::Update() {
    MediationReport report = source();
    // The page is checked too, so that the first call builds one even if the report equals the
    // default-made one.
    if (page && report == shown) {
        return;
    }
    if (page) {
        page->Destroy();
    }
    shown = std::move(report);
    page = AddPage(parts.panel, shown);
}

} // namespace Tolva::Sdk
