#include "engine/platform/Screen.h"

#include <algorithm>
#include <utility>

namespace Tolva::Engine {

ScreenOrientation Screen::Orientation() const {
    return size.x > size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Rect Screen::SafeArea() const {
    return Rect::FromCorners({insets.left, insets.bottom}, glm::vec2(size) - glm::vec2(insets.right, insets.top));
}

float Screen::Dpi() const {
    static constexpr glm::vec2 PHONE_DP{360.0f, 720.0f};
    static constexpr float DP_PER_INCH = 160.0f;
    const glm::vec2 pixelsPerDp = glm::vec2(size) / PHONE_DP;
    return std::min(pixelsPerDp.x, pixelsPerDp.y) * DP_PER_INCH;
}

void Screen::SetSize(glm::ivec2 value) {
    value = glm::max(value, 1);
    if (std::exchange(size, value) != value) {
        changed.RaiseGuarded();
    }
}

void Screen::SetInsets(Insets value) {
    insets = value;
    changed.RaiseGuarded();
}

} // namespace Tolva::Engine
