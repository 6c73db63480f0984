#pragma once

#include "gameplay/board/SkinFollower.h"
#include "gameplay/board/skins/SkinSettings.h"

#include <memory>

namespace Tolva::Gameplay {

/// The ring skin that every ring wears.
class ItemSettingsProvider final : public SkinFollower<RingsSkinSettings> {
public:
    /// Stands for the hidden look.
    static constexpr int HIDDEN_COLOR_ID = -999;

    using SkinFollower::SkinFollower;

    /// The skin's shared material; for the hidden look a new copy, which its ring may fade.
    std::shared_ptr<Engine::Material> GetMaterialFor(int colorId) const;
    std::shared_ptr<const Engine::Mesh> GetModel() const { return Skin().ringModel; }
    std::shared_ptr<Engine::Material> GetShadowMaterial() const { return Skin().shadowMaterial; }
    float GetRotationFor(int colorId) const { return Skin().GetRotationFor(colorId); }
};

} // namespace Tolva::Gameplay
