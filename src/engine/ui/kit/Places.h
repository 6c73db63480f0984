#pragma once

#include "engine/ui/RectTransform.h"

/// Short ways to write a placement. `offset` leads from the named point of the parent to the centre, with y up.
namespace Tolva::Engine::Kit {

constexpr Placement At(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = offset, .sizeDelta = size};
}

// clang-format off
constexpr Placement Center(glm::vec2 offset, glm::vec2 size)      { return At({0.5f, 0.5f}, offset, size); }
constexpr Placement Top(glm::vec2 offset, glm::vec2 size)         { return At({0.5f, 1}, offset, size); }
constexpr Placement Bottom(glm::vec2 offset, glm::vec2 size)      { return At({0.5f, 0}, offset, size); }
constexpr Placement Left(glm::vec2 offset, glm::vec2 size)        { return At({0, 0.5f}, offset, size); }
constexpr Placement Right(glm::vec2 offset, glm::vec2 size)       { return At({1, 0.5f}, offset, size); }
constexpr Placement TopLeft(glm::vec2 offset, glm::vec2 size)     { return At({0, 1}, offset, size); }
constexpr Placement TopRight(glm::vec2 offset, glm::vec2 size)    { return At({1, 1}, offset, size); }
constexpr Placement BottomLeft(glm::vec2 offset, glm::vec2 size)  { return At({0, 0}, offset, size); }
constexpr Placement BottomRight(glm::vec2 offset, glm::vec2 size) { return At({1, 0}, offset, size); }
// clang-format on

/// In the middle, or wherever a layout group puts it.
constexpr Placement Sized(float width, float height) {
    return Center({0, 0}, {width, height});
}

/// For a label or a fitting group inside a layout group, which gives it its size.
inline constexpr Placement AUTO{};

/// The whole parent, less the padding.
constexpr Placement Fill(Padding padding = {}) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .position = {(padding.left - padding.right) / 2, (padding.bottom - padding.top) / 2},
            .sizeDelta = {-padding.left - padding.right, -padding.bottom - padding.top}};
}

/// The parent's whole width, along its top or bottom edge. It grows away from that edge.
constexpr Placement TopBand(float height) {
    return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .sizeDelta = {0, height}, .pivot = {0.5f, 1}};
}

constexpr Placement BottomBand(float height) {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .sizeDelta = {0, height}, .pivot = {0.5f, 0}};
}

} // namespace Tolva::Engine::Kit
