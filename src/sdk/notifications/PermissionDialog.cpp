/*
 * Builds an overlay with a question and two buttons, then suspends until one of them is clicked.
 * The overlay and both subscriptions are locals of the coroutine, so they last through the wait
 * and go when it ends.
 */
#include "sdk/notifications/PermissionDialog.h"

#include "engine/ui/kit/Kit.h"
#include "sdk/OverlayLayers.h"
#include "sdk/ScopedOverlay.h"

namespace Tolva::Sdk {

using namespace Engine;
using namespace Engine::Kit;

namespace {

// These refer to buttons that belong to the overlay, so they must not be used after it is gone.
struct Answers {
    Button& allow;
    Button& deny;
};

Answers Build(SceneObject& root) {
    RectTransform& panel = AddDialog(root, {}).panel;
    AddIcon(panel, "bell", Sized(150, 150), ColorsOf(Tone::Violet).bottom);
    AddLabel(panel, "question", AUTO, Tr("notifications.permission.question"), Paragraph(56));
    return {AddButton(panel, "allow", WIDE_BUTTON, Tone::Green, Tr("notifications.permission.allow")).button,
            AddButton(panel, "decline", WIDE_BUTTON, Tone::Blue, Tr("notifications.permission.deny")).button};
}

} // namespace

Task<bool> ShowPermissionDialog(World& world) {
    const ScopedOverlay overlay(world, "NotificationPermission", OverlayLayers::PERMISSION_DIALOG);
    const Answers answers = Build(overlay.Root());
    // Both handlers hold a copy of this source, and the wait below resumes on the result that
    // either one sets.
    const CompletionSource<bool> isAllowed;
    const Subscription allow = answers.allow.Clicked().Subscribe([isAllowed] { isAllowed.SetResult(true); });
    const Subscription deny = answers.deny.Clicked().Subscribe([isAllowed] { isAllowed.SetResult(false); });
    co_return co_await isAllowed.Wait();
}

} // namespace Tolva::Sdk
