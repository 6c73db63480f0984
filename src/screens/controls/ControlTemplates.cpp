/*
 * Assembles halos, shines, button looks and badges from kit parts, and attaches the components
 * that drive them. Each function builds or looks up the scene nodes first, then hands references
 * to them to the component, which keeps working on those nodes afterwards. In a halo the animation
 * moves an empty node, and the visible rays follow it in steps.
 */
#include "screens/controls/ControlTemplates.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "screens/controls/UIBadge.h"
#include "screens/controls/UIHaloLightAnimation.h"
#include "screens/controls/UIShineAnimation.h"

#include <memory>

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

namespace {

/// Takes another transform's turn and scale, but only once the edge of its own rectangle would move by a pixel or so.
/// What drifts as slowly as a halo then leaves most frames with nothing to draw.
class PixelStepper final : public Component {
public:
    explicit PixelStepper(const Transform& leader) : leader(leader) {}

private:
    static constexpr float STEP_PIXELS = 1.5f;

    void LateUpdate() override {
        Transform& own = GetTransform();
        const glm::vec4 edge(RectTransform::Of(*this).Size().x / 2.0f, 0.0f, 0.0f, 1.0f);
        // Comparing the edge's two world positions catches turn and scale in one test. With an
        // edge 200 from the centre, half a degree moves it by about 1.75, which is enough for a
        // step.
        if (glm::distance(own.LocalToWorld() * edge, leader.LocalToWorld() * edge) >= STEP_PIXELS) {
            // Local values can be copied because `AddHalo` puts both nodes under the same parent.
            // The copy closes the whole gap, so the next step is measured from here.
            own.SetLocalRotation(leader.LocalRotation());
            own.SetLocalScale(leader.LocalScale());
        }
    }

    const Transform& leader;
};

} // namespace

UIHaloLightAnimation& AddHalo(Parent parent, const Placement& place, bool autoPlay) {
    SceneObject& halo = AddNode(parent, "halo", place).Object();
    const RectTransform& light = AddNode(halo, "light");
    Image& rays = AddIcon(halo, "rays", Fill(), Lerp(ColorsOf(Tone::Gold).top, Color{}, 0.45f));
    // The stepper keeps a reference to the light, so the light must live as long as the rays do.
    rays.Object().Add<PixelStepper>(light.GetTransform());
    return halo.Add<UIHaloLightAnimation>(UIHaloLightAnimation::Parts{
        .canvasGroup = halo.Add<CanvasGroup>(), .lightTransform = light.GetTransform(), .autoPlay = autoPlay});
}

UIShineAnimation& AddShine(const Button& button) {
    // The button needs a child called "face" that carries an image, since the result of the search
    // is dereferenced unchecked.
    SceneObject& face = *button.Object().FindChild("face");
    auto& image = face.Get<Image>();
    // Every call makes a new material, so changes to it stay with this one face.
    image.SetMaterial(std::make_shared<Material>(Material{.shader = Shader::Shine, .blend = BlendMode::Alpha}));
    return face.Add<UIShineAnimation>(
        UIShineAnimation::Parts{.targetImage = image, .sizeRectTransform = RectTransform::Of(image), .speed = 2.4f});
}

UIIconButton::Look IconButtonLook(const ButtonLook& look, Image* icon) {
    // The look holds addresses taken through `look` and `icon`, so those elements must outlive the
    // button that uses it.
    return {.face = &look.face,
            .backgroundImage = &look.background,
            .iconImage = icon,
            .shadowImage = &look.shadow,
            .disabledSprite = Art("face", Tone::Grey),
            .disabledShadowSprite = Art("lip", Tone::Grey)};
}

UIBadge& AddCountBadge(Parent face) {
    const Badge badge = AddBadge(face, TopRight({-4, -4}, {66, 64}));
    Image& play = AddIcon(badge.plate, "play", Sized(32, 32));
    // The component sits on the plate itself, so switching its object on or off takes the icon and
    // the label along.
    return badge.plate.Object().Add<UIBadge>(play, badge.label);
}

UIBadge& AddLongBadge(Parent face) {
    const Badge badge = AddBadge(face, TopRight({-28, 4}, {136, 64}), {}, Tone::Violet);
    // The label gives up 64 units on the left to the icon, because this badge shows both side by
    // side. Of the plate's 136 units, 58 remain for the text.
    RectTransform::Of(badge.label).Place(Fill({.left = 64, .right = 14}));
    Image& play = AddIcon(badge.plate, "video", Left({42, 0}, {42, 42}));
    return badge.plate.Object().Add<UILongBadge>(play, badge.label);
}

} // namespace Tolva::Screens
