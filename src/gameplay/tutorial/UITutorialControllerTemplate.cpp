/*
 * Builds the tutorial's objects in code: a root view, one overlay for each tutorial level with its
 * message and its fingers or hints, and the controller that switches between them. Offsets, the
 * hint count and the animation time come from a JSON file, while the layout sizes are fixed here.
 * Parts are made before the component that refers to them, and the root is activated only when
 * everything has its services.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "engine/ui/kit/Kit.h"
#include "gameplay/tutorial/TutorialFinger.h"
#include "gameplay/tutorial/TutorialFirstLevel.h"
#include "gameplay/tutorial/TutorialSecondLevel.h"
#include "gameplay/tutorial/UITutorialController.h"
#include "gameplay/tutorial/UITutorialIconHint.h"
#include "screens/layout/LayoutTemplates.h"

namespace Tolva::Gameplay {

using namespace Engine;
using namespace Engine::Kit;

namespace {

SceneObject& AddMessage(Parent overlay, const char* key) {
    Image& panel = AddImage(Screens::AddSafeArea(overlay), "message", Top({0, -400}, {900, 220}), Art("panel"));
    // The insets leave the text 788 by 156 of the panel's 900 by 220.
    AddLabel(panel, "text", Fill({.left = 56, .bottom = 40, .right = 56, .top = 24}), Tr(key), Paragraph(54));
    return panel.Object();
}

ColumnPin& AddFinger(Parent overlay, const char* name) {
    // The pivot is a fraction of the hand's size, here 64.8 of 216 across and 250.8 of 264 up. It
    // puts the fingertip, not the middle of the picture, on the node's position.
    constexpr glm::vec2 FINGERTIP{0.3f, 0.95f};

    // The node has no size of its own: it is just the point that gets pinned to a column, and the
    // pictures hang on it.
    SceneObject& finger = AddNode(overlay, name, BottomLeft({0, 0}, {0, 0})).Object();
    Image& ripple = AddIcon(finger, "ripple", Sized(210, 210));
    Image& hand = AddIcon(finger, "finger", {.sizeDelta = {216, 264}, .pivot = FINGERTIP});
    finger.Add<TutorialFinger>(RectTransform::Of(hand), ripple);
    return finger.Add<ColumnPin>();
}

UITutorialIconHint& AddHint(Parent overlay, float animationTime) {
    SceneObject& hint = AddNode(overlay, "hint", BottomLeft({0, 0}, {0, 0})).Object();
    // TutorialSecondLevel looks the pin up on the hint's own object, so it must be here and not on
    // the image. The pin places this node while the hint's animation moves the image under it, so
    // the two do not disturb each other.
    hint.Add<ColumnPin>();
    // No sprite yet: SetIsPossibleMove chooses one before the hint is shown.
    Image& image = AddImage(hint, "image", Sized(132, 165), nullptr);
    return hint.Add<UITutorialIconHint>(UITutorialIconHint::Parts{.animationTime = animationTime,
                                                                  .canvasGroup = hint.Add<CanvasGroup>(),
                                                                  .image = image,
                                                                  .imageRectTransform = RectTransform::Of(image),
                                                                  .possibleSprite = Art("hint-possible"),
                                                                  .impossibleSprite = Art("hint-impossible")});
}

TutorialFirstLevel& AddFirstLevel(Parent root, const Json& settings) {
    SceneObject& overlay = AddView(root, "FirstLevel").Object();
    return overlay.Add<TutorialFirstLevel>(
        TutorialFirstLevel::Parts{.fingerLeft = AddFinger(overlay, "finger-left"),
                                  .fingerRight = AddFinger(overlay, "finger-right"),
                                  .message = AddMessage(overlay, "tutorial.first.message"),
                                  .columnOffset = settings.at("columnOffset").get<glm::vec3>()});
}

TutorialSecondLevel& AddSecondLevel(Parent root, const Json& settings) {
    SceneObject& overlay = AddView(root, "SecondLevel").Object();
    TutorialSecondLevel::Parts parts{.message = AddMessage(overlay, "tutorial.second.message"),
                                     .columnOffset = settings.at("columnOffset").get<glm::vec3>()};
    // The count limits how many columns can carry a hint; 0 leaves the overlay with its message
    // alone.
    while (parts.hints.size() < settings.at("hintCount").get<size_t>()) {
        parts.hints.push_back(&AddHint(overlay, settings.at("animationTime").get<float>()));
    }
    return overlay.Add<TutorialSecondLevel>(std::move(parts));
}

} // namespace

UITutorialController& UITutorialController::Instantiate(SceneObject& parent, const AssetFiles& assets,
                                                        const Services& services) {
    const Json settings = assets.ReadJson("tunables/tutorial.json");
    SceneObject& root = AddView(parent, "Tutorial").Object();
    TutorialFirstLevel& first = AddFirstLevel(root, settings.at("first"));
    TutorialSecondLevel& second = AddSecondLevel(root, settings.at("second"));
    // The place in this list is the total level index that opens the overlay, 0 for the first and
    // 1 for the second, so a new overlay has to be added in level order.
    auto& controller = root.Add<UITutorialController>(std::vector<TutorialLevel*>{&first, &second});

    first.Construct(services.board);
    second.Construct(services.board, services.undoService);
    controller.Construct(services.board.levelsController, services.analyticsTracker);
    // This comes last because OnEnable dereferences the levels controller, which Construct has
    // only just handed over.
    root.SetActive(true);
    return controller;
}

} // namespace Tolva::Gameplay
