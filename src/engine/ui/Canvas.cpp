/*
 * Connects an interface tree to the renderer. On waking, a canvas adds an output to its own
 * object: one kind paints the tree over the screen, the other submits it to a camera's queue as a
 * panel in the scene. Enabling and disabling switch the output, the entry among the world's
 * enabled canvases and the screen subscription together. FitToScreen derives a screen canvas's
 * scale and rectangle from the screen size.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace Tolva::Engine {
namespace {

class ScreenOutput final : public ScreenOverlay {
public:
    explicit ScreenOutput(const Canvas& canvas) : canvas(canvas) {}

    int SortingOrder() const override { return canvas.SortingOrder(); }

    void Fill(DrawList& list) override {
        const Screen& screen = GetWorld().GetScreen();
        // Drawing pixels for each screen pixel. With a density of 2 and a scale factor of 1.5, a
        // unit is rasterised at 3 pixels, and one drawing pixel is half a screen pixel.
        const float density = static_cast<float>(screen.DrawingSize().y) / static_cast<float>(screen.Height());
        Painter(list, {.pixelsPerUnit = canvas.ScaleFactor() * density,
                       .pixelSize = 1 / density,
                       .fading = Painter::Target::Fading(groupPictures, {{0, 0}, glm::vec2(screen.Size())})})
            .PaintTree(Object());
        groupPictures.DropUnused();
    }

private:
    const Canvas& canvas;
    GroupPictures groupPictures;
};

class WorldOutput final : public Drawable {
public:
    explicit WorldOutput(const Canvas& canvas) : canvas(canvas) {}

    void Submit(DrawQueue& queue, const Camera& camera) override {
        const Transform& transform = GetTransform();
        const float distance = camera.WorldToScreenPoint(transform.Position()).z;
        // Camera pixels in one canvas unit: a scale of 0.01, a picture 1080 pixels high and a view
        // 5.4 high at that distance give 2.
        const float pixels =
            transform.Scale().y * static_cast<float>(camera.PixelSize().y) / camera.ViewHeightAt(distance);
        // The logarithm below needs a value above 0. It rounds up to a power of the square root of
        // 2, so 3 pixels become 4, and 5 become about 5.66.
        if (distance <= 0 || pixels <= 0) {
            return;
        }
        // In steps, so that a moving canvas is not rasterised anew in every frame.
        const float pixelsPerUnit = std::exp2(std::ceil(2 * std::log2(pixels)) / 2);

        list.Clear();
        Painter(list, {.fromWorld = glm::inverse(transform.LocalToWorld()), .pixelsPerUnit = pixelsPerUnit})
            .PaintTree(Object());
        queue.Add(DrawQueue::ListEntry{
            .list = &list, .toWorld = transform.LocalToWorld(), .sortingOrder = canvas.SortingOrder()});
    }

private:
    const Canvas& canvas;
    DrawList list;
};

} // namespace

Rect Canvas::PixelRect() const {
    return {{0, 0}, GetWorld().GetScreen().Size()};
}

Camera* Canvas::WorldCamera() const {
    return worldCamera ? worldCamera.Get() : Camera::Main(GetWorld());
}

void Canvas::SetWorldCamera(Camera& camera) {
    worldCamera = camera;
}

void Canvas::Awake() {
    GetWorld().System<EventSystem>();
    if (mode == RenderMode::Screen) {
        output = &Object().Add<ScreenOutput>(*this);
    } else {
        output = &Object().Add<WorldOutput>(*this);
    }
    output->SetEnabled(IsEnabled());
}

void Canvas::OnEnable() {
    GetWorld().Enabled<Canvas>().Add(*this);
    output->SetEnabled(true);
    // The size may have changed while nothing was subscribed, so the canvas is also fitted at
    // once.
    screenChanged = GetWorld().GetScreen().Changed().Subscribe([this] { FitToScreen(); });
    FitToScreen();
}

void Canvas::OnDisable() {
    GetWorld().Enabled<Canvas>().Remove(*this);
    output->SetEnabled(false);
    screenChanged.Disconnect();
}

void Canvas::FitToScreen() {
    const glm::vec2 pixels = PixelRect().size;
    // A screen without an area would make the scale 0, and the division by it below would fail to
    // give a size.
    if (mode != RenderMode::Screen || pixels.x <= 0 || pixels.y <= 0) {
        return;
    }
    if (const auto* scaler = Object().Find<CanvasScaler>()) {
        const glm::vec2 ratio = pixels / scaler->ReferenceResolution();
        // The smaller ratio makes the whole reference fit: 1920x1080 on a screen of 2400x1080
        // gives 1.25 and 1, so the scale is 1 and the canvas is 2400x1080 units.
        scaleFactor = std::min(ratio.x, ratio.y);
    }
    GetTransform().SetLocalScale(scaleFactor);
    RectTransform::Of(*this).Place({.position = pixels * 0.5f, .sizeDelta = pixels / scaleFactor});
    // Raised last, so that subscribers find the new scale and rectangle in place.
    resized.Raise();
}

void CanvasScaler::SetReferenceResolution(glm::vec2 value) {
    referenceResolution = value;
    // The scaler's Awake comes through here too, so a canvas already on the object is fitted anew
    // when the scaler wakes.
    if (auto* canvas = Object().Find<Canvas>()) {
        canvas->FitToScreen();
    }
}

} // namespace Tolva::Engine
