#pragma once

#include "engine/runtime/Math.h"
#include "gameplay/board/skins/SkinSettings.h"

#include <map>
#include <memory>
#include <vector>

namespace Tolva::Gameplay {

/// Makes a tinted copy of a skin's material for each colour, once.
class MaterialBuilder {
public:
    /// Forgets every copy made so far.
    MaterialBuilder& SetSettings(std::shared_ptr<const IMaterialSettings> value);
    MaterialBuilder& SetPalette(std::vector<Engine::Color> value);
    /// Throws `std::logic_error` without settings.
    MaterialBuilder& SetColorId(int colorId);
    /// The material of the colour set last, or null.
    std::shared_ptr<Engine::Material> Build() const { return current; }

private:
    std::shared_ptr<const IMaterialSettings> settings;
    std::vector<Engine::Color> palette;
    std::map<int, std::shared_ptr<Engine::Material>> cache;
    std::shared_ptr<Engine::Material> current;
};

} // namespace Tolva::Gameplay
