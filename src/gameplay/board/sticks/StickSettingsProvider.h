#pragma once

#include "gameplay/board/SkinFollower.h"
#include "gameplay/board/skins/SkinSettings.h"

#include <memory>

namespace Tolva::Gameplay {

/// The stick skin that every stick wears.
class StickSettingsProvider final : public SkinFollower<StickSkinSettings> {
public:
    using SkinFollower::SkinFollower;

    /// Null until the first skin has loaded.
    std::shared_ptr<Engine::Material> MainMaterial() const { return HasSettings() ? Skin().mainMaterial : nullptr; }
};

} // namespace Tolva::Gameplay
