/*
 * Looks up a ring's material and rotation by colour id, the first strictly and the second with a
 * fallback.
 */
#include "gameplay/board/skins/SkinSettings.h"

namespace Tolva::Gameplay {

std::shared_ptr<Engine::Material> RingsSkinSettings::GetMaterialFor(int colorId) const {
    // A negative id turns into a huge index here, so at() throws for it as well.
    return materials.at(static_cast<std::size_t>(colorId));
}

float RingsSkinSettings::GetRotationFor(int colorId) const {
    return colorId >= 0 && colorId < std::ssize(rotations) ? rotations[static_cast<std::size_t>(colorId)] : 0.0f;
}

} // namespace Tolva::Gameplay
