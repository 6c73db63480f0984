/*
 * Turns a world into pictures kept on the GPU and copies the screen's picture to the window.
 * `Draw` plans a shot for each target and hands it to `Update`, which compares its footprints with
 * those of the last paint and repaints only where they differ. Targets are brought up to date in
 * the order in which they are used: cameras' textures, then overlay layers, then the screen.
 * Painted boxes gather in the picture's `unshown` until `Present` takes them, so one `Present` can
 * cover several draws.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/frame/Shot.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/Resources.h"
#include "engine/render/gl/WarmUp.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tolva::Engine {

class Renderer::Implementation {
public:
    bool Draw(World& world, Redraw redraw) {
        const Screen& screen = world.GetScreen();
        // This goes by the caller's request alone. A changed sample count raises `redraw` only
        // afterwards, so it repaints everything without letting the queue stall.
        queue.SetMayStall(redraw == Redraw::Everything);
        // 0 and 1 both become 0, so a switch between them repaints nothing.
        const int samples = screen.AntiAliasing() >= 2 ? screen.AntiAliasing() : 0;
        if (std::exchange(lastSamples, samples) != samples) {
            redraw = Redraw::Everything;
        }

        // `Plan` passes the overlay on for every target. It is still empty while the cameras'
        // textures are planned, so only the screen shows it.
        overlay.Clear();
        for (const Camera* camera : world.Enabled<Camera>().All()) {
            if (const std::shared_ptr<RenderTexture>& texture = camera->TargetTexture()) {
                Update(resources.PictureOf(texture), Plan(world, camera, texture->Size()), redraw, 0);
            }
        }
        FillOverlay(world);
        // Repainting a layer raises its picture's `timesDrawn`, so this must come before the
        // screen is planned with `textureVersion`.
        DrawLayers(overlay, redraw);
        // Only the screen's update decides the result; those of textures and layers are not
        // counted.
        const bool hasChanged =
            Update(screenPicture, Plan(world, Camera::Main(world), glm::max(screen.DrawingSize(), 1)), redraw, samples);
        if (hasChanged) {
            painter.DropUnused();
        }
        resources.DropUnused();
        return hasChanged;
    }

    void Present(glm::ivec2 windowPixels) {
        const Gl::Target& target = ScreenTarget();
        PixelBox changed = std::exchange(screenPicture.unshown, {});
        if (std::exchange(lastWindowPixels, windowPixels) != windowPixels) {
            wholeCopiesLeft = WHOLE_COPIES_AFTER_RESIZE;
        }
        // After a resize the counter runs 3, 2, 1, 0, so this copy and the next two are whole. A
        // call with nothing unshown also copies everything.
        if (wholeCopiesLeft > 0 || changed.IsEmpty()) {
            wholeCopiesLeft = std::max(wholeCopiesLeft - 1, 0);
            changed = {{0, 0}, target.Size()};
        }
        painter.CopyToWindow(target, windowPixels, changed);
    }

    void WarmUp() {
        if (warmUpStep < Gl::WARM_UP_STEPS) {
            Gl::WarmUp(painter, warmUpStep++);
        }
    }

    // The reference holds until a `Draw` at another size replaces the target. Before the first
    // `Draw` there is none, so `Present` and `ReadPixels` throw.
    const Gl::Target& ScreenTarget() const {
        if (!screenPicture.target) {
            throw std::logic_error("Nothing has been drawn yet");
        }
        return *screenPicture.target;
    }

private:
    /// A driver may only notice the window's new size, and make a new back buffer, a swap or two later.
    static constexpr int WHOLE_COPIES_AFTER_RESIZE = 3;

    void FillOverlay(World& world) {
        const auto enabled = world.Enabled<ScreenOverlay>().All();
        std::vector<ScreenOverlay*> overlays(enabled.begin(), enabled.end());
        // Overlays of equal order keep the order in which the world lists them.
        std::ranges::stable_sort(overlays, {}, &ScreenOverlay::SortingOrder);
        for (ScreenOverlay* layer : overlays) {
            // The list is shared, so the state that one overlay leaves behind must not reach the
            // next.
            overlay.SetTexture(nullptr);
            overlay.SetMaterial(nullptr);
            overlay.SetClip(std::nullopt);
            layer->Fill(overlay);
        }
    }

    /// Each layer before the list that shows it, and so the innermost first.
    void DrawLayers(const DrawList& list, Redraw redraw) {
        for (const std::unique_ptr<DrawList::Layer>& layer : list.Layers()) {
            DrawLayers(layer->content, redraw);
            constexpr Color CLEAR{0, 0, 0, 0};
            Update(resources.PictureOf(layer->picture),
                   PlanShot(layer->picture->Size(), nullptr, queue, layer->content, layer->size, textureVersion, CLEAR),
                   redraw, 0, Gl::Target::Depth::Without);
        }
    }

    // With a null `camera` no drawable is submitted, but the overlay is still planned.
    Shot Plan(World& world, const Camera* camera, glm::ivec2 size) {
        queue.Clear();
        for (Drawable* drawable : world.Enabled<Drawable>().All()) {
            if (camera && (camera->LayerMask() & MaskOf(drawable->Object().GetLayer())) != 0) {
                drawable->Submit(queue, *camera);
            }
        }
        return PlanShot(size, camera, queue, overlay, world.GetScreen().Size(), textureVersion);
    }

    /// Whether the picture has changed.
    bool Update(Gl::Picture& picture, Shot shot, Redraw redraw, int samples,
                Gl::Target::Depth depth = Gl::Target::Depth::With) {
        const glm::ivec2 size = shot.viewpoint.size;
        // A new target holds nothing of the old picture, so the footprints cannot be relied on and
        // all of it is painted.
        if (!picture.target || picture.target->Size() != size) {
            picture.target.emplace(size, Gl::PixelFormat::Fastest(), 0, depth, picture.sampling);
            redraw = Redraw::Everything;
        }
        const PixelBox damage =
            redraw == Redraw::Everything ? PixelBox{{0, 0}, size} : FindDamage(picture.footprints, shot.footprints);
        // `timesDrawn` stays as it is, so whatever shows this picture sees no new version of it.
        if (damage.IsEmpty()) {
            return false;
        }
        picture.unshown.Include(painter.Paint(shot, *picture.target, damage, samples));
        picture.footprints = std::move(shot.footprints);
        ++picture.timesDrawn;
        return true;
    }

    Gl::Resources resources;
    // The lambda holds `this`, so the object must stay at one address, as it does behind the
    // renderer's `unique_ptr`.
    const TextureVersion textureVersion = [this](const Texture& texture) { return resources.TimesDrawn(texture); };
    // Declared after `resources`, which it refers to, and so destroyed before it.
    Gl::Painter painter{resources};
    Gl::Picture screenPicture;
    int warmUpStep = 0;
    int lastSamples = 0;
    glm::ivec2 lastWindowPixels{0};
    int wholeCopiesLeft = 0;
    DrawQueue queue;
    DrawList overlay;
};

Renderer::Renderer() : implementation(std::make_unique<Implementation>()) {}

// Defined here because `unique_ptr` needs the complete `Implementation` to delete it.
Renderer::~Renderer() = default;

bool Renderer::Draw(World& world, Redraw redraw) {
    return implementation->Draw(world, redraw);
}

void Renderer::Present(glm::ivec2 windowPixels) {
    implementation->Present(windowPixels);
}

Bitmap Renderer::ReadPixels() {
    return implementation->ScreenTarget().ReadPixels();
}

void Renderer::WarmUp() {
    implementation->WarmUp();
}

void Renderer::Finish() {
    glFinish();
}

} // namespace Tolva::Engine
