#pragma once

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tolva::Engine {

/// Distances from a rectangle's edges inwards.
struct Padding {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Padding All(float value) { return {value, value, value, value}; }
    static constexpr Padding Of(float sides, float topAndBottom) { return {sides, topAndBottom, sides, topAndBottom}; }

    glm::vec2 Total() const { return {left + right, bottom + top}; }
    Rect Inside(const Rect& rect) const { return {rect.position + glm::vec2(left, bottom), rect.size - Total()}; }
};

/// Where a rectangle lies in its parent's. Anchors and pivot are fractions, from (0, 0) at the bottom left.
struct Placement {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    /// From the anchors to the pivot.
    glm::vec2 position{0};
    /// Added to the distance between the anchors: the whole size when they coincide.
    glm::vec2 sizeDelta{0};
    glm::vec2 pivot{0.5f};
};

/// The rectangle of an interface object. Its pivot is the object's own position, so moving the transform and setting
/// the anchored position are the same thing. Every change reaches the children at once, active or not.
class RectTransform final : public Component {
public:
    static RectTransform& AddTo(SceneObject& object, const Placement& placement);
    /// The rectangle of the component's object. Throws std::logic_error when that has none.
    static RectTransform& Of(const Component& component);

    void Place(const Placement& placement);

    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot; }
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value);

    glm::vec2 Size() const { return size; }
    /// Whatever the anchors are.
    void SetSize(glm::vec2 value) { SetSizeDelta(sizeDelta + value - size); }
    /// In the object's own space.
    Rect LocalRect() const { return {-pivot * size, size}; }

    glm::vec2 LocalToScreen(glm::vec2 local) const;
    /// Nothing when the rectangle is scaled to nothing or seen edge on.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screenPoint) const;
    /// The screen pixels that hold its four corners.
    Rect ScreenRect() const;

private:
    friend class SceneObject;

    RectTransform() = default;

    void Refresh();
    void RefreshChildren() const;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{0};
    glm::vec2 size{0};
    glm::vec2 anchorPoint{0}; // In the parent's space.
};

} // namespace Tolva::Engine
