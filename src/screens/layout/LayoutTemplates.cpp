/*
 * Builds the nodes that screens put their content in. The content area is a column inside the safe
 * area: the content takes the height that the banner panel below it leaves. A shrinking node
 * instead keeps a fixed design size and is scaled to fit its frame.
 */
#include "screens/layout/LayoutTemplates.h"

#include "screens/layout/CanvasHelpers.h"
#include "screens/layout/SafeArea.h"

#include <algorithm>

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

namespace {

/// Keeps its children at one size in its middle, and scales them down evenly, never up, until they fit in it.
class ShrinkToFit final : public LayoutGroup {
public:
    // Both sides must be above zero, since Arrange divides by them.
    explicit ShrinkToFit(glm::vec2 naturalSize) : naturalSize(naturalSize) {}

    glm::vec2 PreferredSize(float) const override { return naturalSize; }

    void Arrange() override {
        const Rect own = RectTransform::Of(*this).LocalRect();
        // For a natural size of 400 by 200 in a frame of 300 by 300, the ratios are 0.75 and 1.5,
        // so the scale is 0.75. A negative frame size counts as 0, which keeps the children from
        // being mirrored.
        const glm::vec2 room = glm::max(own.size, 0.0f) / naturalSize;
        const float scale = std::min({room.x, room.y, 1.0f});
        for (RectTransform* item : Items()) {
            Put(*item, {own.Center() - naturalSize * 0.5f, naturalSize});
            item->GetTransform().SetLocalScale(scale);
        }
    }

private:
    glm::vec2 naturalSize;
};

} // namespace

RectTransform& AddSafeArea(Parent parent) {
    RectTransform& area = AddNode(parent, "safe-area");
    area.Object().Add<SafeArea>();
    return area;
}

RectTransform& AddBannerPanel(Parent column, const Sdk::IAdScreenMetrics& metrics) {
    RectTransform& panel = AddNode(column, "banner-space", AUTO);
    // Must be there before AdsBannerPanel, which looks it up on the same object to set the height.
    panel.Object().Add<LayoutElement>();
    panel.Object().Add<AdsBannerPanel>(metrics);
    return panel;
}

RectTransform& AddContentArea(Parent parent, const Sdk::IAdScreenMetrics& metrics) {
    RectTransform& column = AddColumn(AddSafeArea(parent), "above-banner", Fill(), {.stretches = true});
    RectTransform& content = AddNode(column, "content");
    content.Object().Add<LayoutElement>(LayoutElement::Options{.flexible = 1});
    AddBannerPanel(column, metrics);
    return content;
}

RectTransform& AddShrinkingNode(Parent parent, std::string name, const Placement& place, glm::vec2 naturalSize) {
    RectTransform& frame = AddNode(parent, name + "-frame", place);
    frame.Object().Add<ShrinkToFit>(naturalSize);
    // The caller gets the inner node and can lay it out in natural units, whatever the frame's
    // size. The name is moved only here, after the frame has used it.
    return AddNode(frame, std::move(name), Sized(naturalSize.x, naturalSize.y));
}

} // namespace Tolva::Screens
