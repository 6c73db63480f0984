#pragma once

#include "engine/runtime/Event.h"
#include "engine/ui/input/PointerHandler.h"

#include <optional>
#include <string>

namespace Tolva::Engine {

class RectTransform;

/// A horizontal position from 0 to 1 that a tap or a drag along its rectangle sets. Its owner draws it.
class Scrollbar final : public PointerHandler {
public:
    /// A little outside 0 to 1 while its scroll view is pulled past an end.
    float Value() const { return value; }
    void SetValue(float newValue);
    const Event<float>& ValueChanged() const { return valueChanged; }
    /// Raised with the value that the player has pointed at.
    const Event<float>& Picked() const { return picked; }

private:
    void OnPress(glm::vec2 point) override { OnDrag(point); }
    bool TakesDrags() const override { return true; }
    void OnDrag(glm::vec2 point) override;

    float value = 0;
    Event<float> valueChanged;
    Event<float> picked;
};

/// Pages side by side, each the size of this object's rectangle. They follow a drag, turn with the wheel and the
/// scrollbar, and come to rest on a page. Put a Mask on the same object.
class PagedScrollView final : public PointerHandler {
public:
    /// `content` is a child that fills this object.
    explicit PagedScrollView(RectTransform& content) : content(content) {}

    /// Adds an empty page after the last.
    RectTransform& AddPage(std::string name);
    /// Destroys the pages and goes back to the start.
    void ClearPages();
    int PageCount() const;

    /// In pages.
    float Position() const { return position; }
    bool IsMoving() const { return drag || position != static_cast<float>(targetPage); }
    /// A page beyond either end means the page at that end.
    void ScrollTo(int page, bool animated);

    /// The scrollbar must live as long as this does.
    void SetScrollbar(Scrollbar& value);

private:
    struct Drag {
        float startX = 0;
        float startPosition = 0;
    };

    void Update() override;
    void OnDisable() override;
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(glm::vec2 start) override;
    void OnDrag(glm::vec2 point) override;
    void OnEndDrag() override;
    void OnWheel(glm::vec2 notches) override;
    void SetPosition(float value);
    float LastPage() const;

    RectTransform& content;
    Scrollbar* scrollbar = nullptr;
    float position = 0;
    int targetPage = 0;
    std::optional<Drag> drag;
    Subscription scrollbarPicked;
};

} // namespace Tolva::Engine
