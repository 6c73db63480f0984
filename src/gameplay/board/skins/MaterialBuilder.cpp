/*
 * Caches materials by colour id, in a chain of calls that sets the skin, the palette and the id
 * before Build.
 */
#include "gameplay/board/skins/MaterialBuilder.h"

#include "engine/render/Material.h"

#include <stdexcept>

namespace Tolva::Gameplay {

MaterialBuilder& MaterialBuilder::SetSettings(std::shared_ptr<const IMaterialSettings> value) {
    settings = std::move(value);
    cache.clear();
    current.reset();
    return *this;
}

MaterialBuilder& MaterialBuilder::SetPalette(std::vector<Engine::Color> value) {
    // Copies already cached keep their tint; a new palette affects ids first asked for afterwards.
    palette = std::move(value);
    return *this;
}

MaterialBuilder& MaterialBuilder::SetColorId(int colorId) {
    if (!settings) {
        throw std::logic_error("The material builder has no settings");
    }
    std::shared_ptr<Engine::Material>& material = cache[colorId];
    if (!material) {
        // A copy, so that tinting leaves the skin's own material alone.
        material = std::make_shared<Engine::Material>(*settings->GetMaterialFor(colorId));
        // An id past the palette, such as 3 with three colours, keeps the skin's colour.
        if (settings->IsNeedApplyColor() && colorId < std::ssize(palette)) {
            material->color = palette.at(static_cast<std::size_t>(colorId));
        }
    }
    current = material;
    return *this;
}

} // namespace Tolva::Gameplay
