/*
 * Keeps the options as subscribers of an internal event instead of in a list: raising it makes
 * each one append its row, and dropping a subscription removes the row. The handle button opens
 * the page, and the page asks for the rows again through a callback.
 */
#include "sdk/options/LocalOptionsPanel.h"

#include "engine/scene/World.h"
#include "engine/ui/kit/Kit.h"
#include "sdk/OverlayLayers.h"
#include "sdk/options/OptionsPage.h"

#include <algorithm>
#include <utility>

namespace Tolva::Sdk {

using namespace Engine;
using namespace Engine::Kit;

void LocalOptionsPanel::Initialize() {
    if (handle) {
        return;
    }
    Canvas& canvas = AddOverlay(world, "options handle", OverlayLayers::OPTIONS_HANDLE);
    Button& button = AddIconButton(canvas, "options", BottomLeft({76, 250}, {108, 118}), Tone::Violet, "gear");
    handleClicks = button.Clicked().Subscribe([this] { Open(); });
    handle = canvas.Object();
    // SetAvailable may have been called before there was a handle, so the remembered state is
    // applied here.
    handle->SetActive(isAvailable);
}

void LocalOptionsPanel::SetAvailable(bool available) {
    isAvailable = available;
    if (!available) {
        Close();
    }
    if (handle) {
        handle->SetActive(available);
    }
}

Subscription LocalOptionsPanel::AddOption(Option option) {
    return collecting.Subscribe(
        [option = std::move(option)](std::vector<Option>& options) { options.push_back(option); });
}

Subscription LocalOptionsPanel::AddSystemInfo(std::string heading, std::string label,
                                              std::function<std::string()> value) {
    return AddOption({std::move(label), std::move(heading), TextOption{std::move(value)}});
}

std::vector<Option> LocalOptionsPanel::Options() {
    std::vector<Option> options;
    collecting.Raise(options);
    // A stable sort keeps equal priorities in the order collected: A with 5, B with 0 and C with 5
    // become B, A, C. Categories stay mixed, and the page picks out its own.
    std::ranges::stable_sort(options, {}, &Option::sortPriority);
    return options;
}

void LocalOptionsPanel::Open() {
    Canvas& canvas = AddOverlay(world, "options page", OverlayLayers::OPTIONS_PAGE);
    page = canvas.Object();
    // The page sorts one below the canvas, so the close button is drawn on top of it.
    page->Add<OptionsPage>([this] { return Options(); }, font, canvas.SortingOrder() - 1);
    // Invisible, but it catches the taps that would otherwise reach whatever lies under the page.
    AddImage(canvas, "blocker", Fill(), nullptr, Color{}.WithAlpha(0)).SetRaycastTarget(true);
    Button& close = AddIconButton(canvas, "close", TopRight({-96, -96}, {132, 144}), Tone::Red, "close");
    closeClicks = close.Clicked().Subscribe([this] { Close(); });
    visibilityChanged.Raise(true);
}

void LocalOptionsPanel::Close() {
    // SetAvailable closes without checking, so a page that isn't open must raise no event.
    if (page) {
        page->Destroy();
        visibilityChanged.Raise(false);
    }
}

} // namespace Tolva::Sdk
