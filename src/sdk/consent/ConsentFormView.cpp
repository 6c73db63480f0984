/*
 * Turns a tap on either button into the one bool that the waiting task receives, and takes the
 * form down with it.
 */
#include "sdk/consent/ConsentFormView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/input/Button.h"

namespace Tolva::Sdk {

void ConsentFormView::Awake() {
    subscriptions += parts.acceptButton.Clicked().Subscribe([this] { Close(true); });
    subscriptions += parts.refuseButton.Clicked().Subscribe([this] { Close(false); });
}

void ConsentFormView::Close(bool hasAccepted) {
    Object().Destroy();
    answer.SetResult(hasAccepted);
}

} // namespace Tolva::Sdk
