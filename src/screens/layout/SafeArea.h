#pragma once

#include "engine/platform/Screen.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Tolva::Screens {

/// Turns the screen's safe area, less a margin at the top, into anchors for the canvas on its object, and reports
/// changes of the screen.
class SafeAreaSource final : public Engine::Component {
public:
    /// A mobile platform reports turns of the device; any other, changes of the window's size.
    explicit SafeAreaSource(bool isMobilePlatform, float minTopOffset = 48)
        : isMobilePlatform(isMobilePlatform), minTopOffset(minTopOffset) {}

    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    /// As of the last reported change.
    bool IsLandscape() const { return isLandscape; }

    const Engine::Event<>& OrientationChanged() const { return orientationChanged; }
    const Engine::Event<>& ResolutionChanged() const { return resolutionChanged; }
    const Engine::Event<>& SafeAreaUpdated() const { return safeAreaUpdated; }

private:
    void Awake() override;
    void Update() override;
    void ApplySafeArea();

    bool isMobilePlatform;
    float minTopOffset; // In canvas units.
    Engine::ScreenOrientation lastOrientation = Engine::ScreenOrientation::Portrait;
    glm::ivec2 lastResolution{0};
    glm::vec2 anchorMin{0};
    glm::vec2 anchorMax{1};
    bool isLandscape = false;
    Engine::Event<> orientationChanged;
    Engine::Event<> resolutionChanged;
    Engine::Event<> safeAreaUpdated;
    Engine::Subscription canvasResized;
};

/// Keeps its rectangle, whose parent fills the canvas, on the anchors of that canvas's source.
class SafeArea final : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override { updated.Disconnect(); }

    Engine::Subscription updated;
};

} // namespace Tolva::Screens
