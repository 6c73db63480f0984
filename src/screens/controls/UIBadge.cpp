/*
 * Turns a count into what a badge shows. The setters store a number and then call the virtual
 * `UpdateBadge`, which each kind of badge overrides or inherits; enabling the badge runs the same
 * update.
 */
#include "screens/controls/UIBadge.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

#include <string>

namespace Tolva::Screens {

void UIBadge::SetValue(int newValue) {
    value = newValue;
    UpdateBadge();
}

void UIBadge::UpdateBadge() {
    // Icon and count exclude each other here, and a negative value counts as nothing left.
    playIcon.Object().SetActive(value <= 0);
    countText.Object().SetActive(value > 0);
    if (value > 0) {
        countText.SetText(std::to_string(value));
    }
}

void UILongBadge::UpdateBadge() {
    playIcon.Object().SetActive(Value() > 0);
    countText.Object().SetActive(Value() > 0);
    countText.SetText(fmt::format("+{}", Value()));
}

void UIProgressBadge::SetMaxValue(int newValue) {
    maxValue = newValue;
    UpdateBadge();
}

void UIProgressBadge::UpdateBadge() {
    // With a maximum of 3, a value of 1 shows the icon and "1/3" on the long background. With a
    // maximum of 1, a value of 0 shows the icon on the short one.
    const bool isOpen = Value() < maxValue;
    const bool needsSeveral = maxValue > 1;
    playIcon.Object().SetActive(isOpen);
    countText.Object().SetActive(needsSeveral && isOpen);
    longBadgeBackground.SetActive(needsSeveral);
    shortBadgeBackground.SetActive(!needsSeveral && isOpen);
    if (isOpen) {
        countText.SetText(fmt::format("{}/{}", Value(), maxValue));
    }
}

} // namespace Tolva::Screens
