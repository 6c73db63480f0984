#include "screens/layout/LayoutTemplates.h"

#include "screens/layout/CanvasHelpers.h"
#include "screens/layout/SafeArea.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

RectTransform& AddSafeArea(Parent parent) {
    RectTransform& area = AddNode(parent, "safe-area");
    area.Object().Add<SafeArea>();
    return area;
}

RectTransform& AddBannerPanel(Parent column, const Sdk::IAdScreenMetrics& metrics) {
    RectTransform& panel = AddNode(column, "banner-space", AUTO);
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

} // namespace Tolva::Screens
