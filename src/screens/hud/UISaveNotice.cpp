/*
 * Polls the store each frame and toggles the notice only when its state must change; until
 * Construct gives a store, it stays hidden.
 */
#include "screens/hud/UISaveNotice.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"

namespace Tolva::Screens {

bool UISaveNotice::IsShown() const {
    return notice.IsActiveSelf();
}

void UISaveNotice::Update() {
    const bool cannotSave = store != nullptr && store->Failure().has_value();
    if (notice.IsActiveSelf() != cannotSave) {
        notice.SetActive(cannotSave);
    }
}

} // namespace Tolva::Screens
