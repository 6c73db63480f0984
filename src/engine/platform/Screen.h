#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"

#include <optional>

namespace Tolva::Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface that the game is shown on. Screen points are pixels of the window, from its bottom left corner.
class Screen {
public:
    /// The edges that a notch or a system bar takes, in pixels.
    struct Insets {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    explicit Screen(glm::ivec2 size) : size(size) {}

    glm::ivec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    ScreenOrientation Orientation() const;
    Rect SafeArea() const;
    /// Pixels in an inch. A window has no true size, so it counts as a phone, or as a tablet when it is squarer.
    float Dpi() const;
    int RefreshRate() const { return refreshRate; }

    /// Raised after the size or the safe area has changed.
    const Event<>& Changed() const { return changed; }

    /// The size of the picture that the scene is drawn into before it is scaled to the window. It changes no screen
    /// point. Without one, it is the window's size.
    glm::ivec2 DrawingSize() const { return drawingSize.value_or(size); }
    void SetDrawingSize(std::optional<glm::ivec2> value) { drawingSize = value; }

    /// Samples for each pixel of that picture: 0 for no multisampling, 2 or 4.
    int AntiAliasing() const { return antiAliasing; }
    void SetAntiAliasing(int samples) { antiAliasing = samples; }

    // Called by the platform layer.
    void SetSize(glm::ivec2 value);
    void SetInsets(Insets value);
    void SetRefreshRate(int value) { refreshRate = value; }

private:
    glm::ivec2 size;
    std::optional<glm::ivec2> drawingSize;
    Insets insets;
    int refreshRate = 60;
    int antiAliasing = 0;
    Event<> changed;
};

} // namespace Tolva::Engine
