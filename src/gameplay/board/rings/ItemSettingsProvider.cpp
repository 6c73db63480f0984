/*
 * Chooses a ring's material by colour id, copying only the hidden one, so that changing it leaves
 * the skin's questionMaterial as it was.
 */
#include "gameplay/board/rings/ItemSettingsProvider.h"

#include "engine/render/Material.h"

namespace Tolva::Gameplay {

std::shared_ptr<Engine::Material> ItemSettingsProvider::GetMaterialFor(int colorId) const {
    if (colorId == HIDDEN_COLOR_ID) {
        return std::make_shared<Engine::Material>(*Skin().questionMaterial);
    }
    return Skin().GetMaterialFor(colorId);
}

} // namespace Tolva::Gameplay
