/*
 * Moves a shine band by writing its location to the image's material on each update while the
 * sweep is on. `OnEnable` puts the band at its start and then passes the place and size on to the
 * material. `SetIsShineEnabled` refreshes these when switched on, and parks the band when switched
 * off.
 */
#include "screens/controls/UIShineAnimation.h"

#include "engine/render/Material.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tolva::Screens {

void UIShineAnimation::SetIsShineEnabled(bool value) {
    parts.isEnabled = value;
    if (value) {
        UpdatePosition();
    } else {
        SetLocation(-Reach());
    }
}

void UIShineAnimation::OnEnable() {
    SetLocation(-Reach());
    UpdatePosition();
}

void UIShineAnimation::Update() {
    if (parts.isEnabled) {
        const float next = location + GetClock().DeltaTime() * parts.speed;
        // With speed 1 and delay 3 the reach is 2.5: the way from -2.5 to 2.5 takes 5 seconds, 2
        // of them on the image.
        SetLocation(next > Reach() ? -Reach() : next);
    }
}

void UIShineAnimation::SetLocation(float value) {
    location = value;
    parts.targetImage.GetMaterial()->SetFloat("_ShineLocation", location);
}

// For a material that places its band on the canvas. The built-in one fits it to the image, and so follows a tween.
void UIShineAnimation::UpdatePosition() const {
    if (!parts.isEnabled) {
        return;
    }
    Engine::Material& material = *parts.targetImage.GetMaterial();
    const glm::vec2 size = parts.sizeRectTransform.Size();
    // Without a canvas or a converted point `_Position` keeps its former value, while `_Size` is
    // still set.
    if (const auto* canvas = Object().FindInParents<Engine::Canvas>()) {
        const glm::vec2 screenPoint = parts.sizeRectTransform.LocalToScreen({0, 0});
        if (const auto local = Engine::RectTransform::Of(*canvas).ScreenToLocal(screenPoint)) {
            material.SetVector("_Position", {0, size.y * 0.5f + local->y, 1, 1});
        }
    }
    material.SetVector("_Size", {size, 1, 1});
}

} // namespace Tolva::Screens
