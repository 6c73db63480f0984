/*
 * Turns pages by keeping a fractional position and shifting the content's anchors to match. A drag
 * sets the position directly; the wheel, the scrollbar and a finished drag choose a target page
 * through ScrollTo, and Update then eases the position towards it. All of them end in SetPosition,
 * which also moves the scrollbar.
 */
#include "engine/ui/input/PagedScrollView.h"

#include "engine/runtime/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tolva::Engine {
namespace {

// In pages.
constexpr float TURNING_DRAG = 0.12f;
constexpr float AT_REST = 0.001f;
/// A wheel turns the next page only once the last is nearly in place, or one flick would run through them all.
constexpr float WHEEL_READY = 0.3f;

constexpr float SNAP_RATE = 14; // A second.
constexpr float PULL_PAST_END = 0.3f;

} // namespace

void Scrollbar::SetValue(float newValue) {
    if (std::exchange(value, newValue) != newValue) {
        valueChanged.Raise(value);
    }
}

// Leaves `value` alone: the scroll view answers `picked` by moving, and SetPosition then sends the
// new value back.
void Scrollbar::OnDrag(glm::vec2 point) {
    const Rect area = RectTransform::Of(*this).ScreenRect();
    if (!area.IsEmpty()) {
        picked.Raise(std::clamp((point.x - area.position.x) / area.size.x, 0.0f, 1.0f));
    }
}

RectTransform& PagedScrollView::AddPage(std::string name) {
    const auto index = static_cast<float>(PageCount());
    RectTransform& page = RectTransform::AddTo(content.Object().CreateChild(std::move(name)),
                                               {.anchorMin = {index, 0}, .anchorMax = {index + 1, 1}});
    // The position stays, but one more page changes the fraction that the scrollbar shows.
    SetPosition(position);
    return page;
}

void PagedScrollView::ClearPages() {
    while (PageCount() > 0) {
        content.Object().Children().back()->Destroy();
    }
    ScrollTo(0, false);
}

int PagedScrollView::PageCount() const {
    return static_cast<int>(content.Object().Children().size());
}

void PagedScrollView::ScrollTo(int page, bool animated) {
    drag.reset();
    targetPage = std::clamp(page, 0, static_cast<int>(LastPage()));
    if (!animated) {
        SetPosition(static_cast<float>(targetPage));
    }
}

void PagedScrollView::SetScrollbar(Scrollbar& value) {
    scrollbar = &value;
    // With 4 pages, 0.6 gives 2.4 and so page 2; a pick of 1 gives 4, which ScrollTo clamps to
    // page 3.
    scrollbarPicked = value.Picked().Subscribe(
        [this](float fraction) { ScrollTo(static_cast<int>(fraction * static_cast<float>(PageCount())), true); });
}

void PagedScrollView::Update() {
    if (drag || !IsMoving()) {
        return;
    }
    const auto target = static_cast<float>(targetPage);
    // The distance shrinks exponentially, so the pace does not hang on the frame rate: at 60
    // frames a second, about 0.79 of it is left after each. Landing exactly on the target is what
    // makes IsMoving false.
    const float left = (position - target) * std::exp(-SNAP_RATE * GetClock().UnscaledDeltaTime());
    SetPosition(std::abs(left) < AT_REST ? target : target + left);
}

void PagedScrollView::OnDisable() {
    ScrollTo(targetPage, false);
}

void PagedScrollView::OnBeginDrag(glm::vec2 start) {
    drag = Drag{start.x, position};
}

void PagedScrollView::OnDrag(glm::vec2 point) {
    const float pageWidth = RectTransform::Of(*this).ScreenRect().size.x;
    if (drag && pageWidth > 0) {
        // Half a width to the left adds 0.5. Past an end only 0.3 of the excess counts, so a
        // wanted -0.5 shows as -0.15.
        const float wanted = drag->startPosition + (drag->startX - point.x) / pageWidth;
        const float allowed = std::clamp(wanted, 0.0f, LastPage());
        SetPosition(allowed + (wanted - allowed) * PULL_PAST_END);
    }
}

void PagedScrollView::OnEndDrag() {
    if (drag) {
        const bool forwards = position > drag->startPosition;
        // From page 1, letting go at 1.1 gives ceil(0.98) and returns to 1, while 1.2 gives
        // ceil(1.08) and turns to 2.
        const float page = forwards ? std::ceil(position - TURNING_DRAG) : std::floor(position + TURNING_DRAG);
        ScrollTo(static_cast<int>(page), true);
    }
}

void PagedScrollView::OnWheel(glm::vec2 notches) {
    if (!drag && std::abs(position - static_cast<float>(targetPage)) < WHEEL_READY) {
        ScrollTo(targetPage + (notches.x - notches.y > 0 ? 1 : -1), true);
    }
}

void PagedScrollView::SetPosition(float value) {
    position = value;
    content.SetAnchors({-position, 0}, {1 - position, 1});
    if (scrollbar != nullptr) {
        scrollbar->SetValue(LastPage() > 0 ? position / LastPage() : 0);
    }
}

float PagedScrollView::LastPage() const {
    return static_cast<float>(std::max(0, PageCount() - 1));
}

} // namespace Tolva::Engine
