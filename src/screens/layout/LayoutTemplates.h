#pragma once

#include "engine/ui/kit/Kit.h"

namespace Tolva::Sdk {
class IAdScreenMetrics;
}

namespace Tolva::Screens {

/// The part of the screen that is safe to use. `parent` fills the canvas.
Engine::RectTransform& AddSafeArea(Engine::Kit::Parent parent);

/// As high as the banner ad. Make it the last child of a column.
Engine::RectTransform& AddBannerPanel(Engine::Kit::Parent column, const Sdk::IAdScreenMetrics& metrics);

/// The safe area above the banner: where a screen's own content goes. `parent` fills the canvas.
Engine::RectTransform& AddContentArea(Engine::Kit::Parent parent, const Sdk::IAdScreenMetrics& metrics);

/// A node of `naturalSize` in the middle of `place`, drawn smaller, evenly, whenever `place` is too small for it.
/// What goes under it is laid out at its natural size.
Engine::RectTransform& AddShrinkingNode(Engine::Kit::Parent parent, std::string name, const Engine::Placement& place,
                                        glm::vec2 naturalSize);

} // namespace Tolva::Screens
