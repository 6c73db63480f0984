#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Tolva::Engine {

class Camera;

enum class RenderMode {
    /// Covers the screen, over every camera's picture. World positions under it are screen pixels.
    Screen,
    /// A flat panel in the scene, placed by its transform and sized by its rectangle.
    World,
};

/// The root of an interface tree, on an object with a RectTransform. It draws what is under it, parents before their
/// children, and offers it to the event system. Canvases do not nest.
class Canvas final : public Component {
public:
    /// Higher orders are drawn later and are tapped first.
    explicit Canvas(RenderMode mode = RenderMode::Screen, int sortingOrder = 0)
        : mode(mode), sortingOrder(sortingOrder) {}

    RenderMode Mode() const { return mode; }
    int SortingOrder() const { return sortingOrder; }
    /// Screen pixels in one unit of a screen canvas.
    float ScaleFactor() const { return scaleFactor; }
    Rect PixelRect() const;

    /// The camera through which pointers reach a world canvas: the main one unless another was set.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera& camera);

    /// Raised after a screen canvas has taken another size or scale.
    const Event<>& Resized() const { return resized; }

private:
    friend class CanvasScaler;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen();

    RenderMode mode;
    int sortingOrder;
    float scaleFactor = 1;
    Handle<Camera> worldCamera;
    Component* output = nullptr;
    Event<> resized;
    Subscription screenChanged;
};

/// Scales the screen canvas on its object so that the reference resolution just fits; the other side grows.
class CanvasScaler final : public Component {
public:
    explicit CanvasScaler(glm::vec2 referenceResolution) : referenceResolution(referenceResolution) {}

    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value);

private:
    void Awake() override { SetReferenceResolution(referenceResolution); }

    glm::vec2 referenceResolution;
};

/// Fades its object and all under it, and can shut them off from pointers. It has no effect while it is disabled.
///
/// A group whose alpha lies between 0 and 1 is drawn as one picture: what it holds is put together offscreen at full
/// strength, and that picture is laid over what is behind it with the group's alpha. So parts that overlap fade as one,
/// and the part behind never shows through the part in front.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// When off, the controls under it still stop a tap but do not answer it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When off, taps go through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// When on, its object and all under it are neither drawn nor reached by pointers, and the other settings are
    /// kept for when it is turned off again.
    bool IsHidden() const { return hidden; }
    void SetHidden(bool value) { hidden = value; }

private:
    float alpha;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool hidden = false;
};

/// Clips its object and all under it to its rectangle, for the eye and for pointers.
class Mask final : public Component {};

} // namespace Tolva::Engine
