#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tolva::Engine {
class Mesh;
struct Material;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// What every skin has. A skin is loaded whole and never changes afterwards.
struct SkinSettingsBase {
    virtual ~SkinSettingsBase() = default;

    /// The id of the catalogue item.
    std::string id;
};

/// A material for each ring colour.
class IMaterialSettings {
public:
    virtual ~IMaterialSettings() = default;

    /// Whether a `MaterialBuilder` tints the materials with its palette.
    virtual bool IsNeedApplyColor() const = 0;
    /// Throws `std::out_of_range` for an unknown colour.
    virtual std::shared_ptr<Engine::Material> GetMaterialFor(int colorId) const = 0;
};

/// The look of the rings. Its materials are shared: copy one before changing it.
struct RingsSkinSettings final : SkinSettingsBase, IMaterialSettings {
    bool IsNeedApplyColor() const override { return applyColor; }
    std::shared_ptr<Engine::Material> GetMaterialFor(int colorId) const override;
    /// Degrees about the vertical; 0 for a colour that has no entry.
    float GetRotationFor(int colorId) const;

    bool applyColor = true;
    /// By colour id.
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::vector<float> rotations;
    /// The hidden look. Its "_AlphaColor" fades it out when it is a coat over the ring's own material.
    std::shared_ptr<Engine::Material> questionMaterial;
    /// Stands on its origin, with its mark towards +Z.
    std::shared_ptr<const Engine::Mesh> ringModel;
    /// For `BoardMeshes::RingShadow`.
    std::shared_ptr<Engine::Material> shadowMaterial;
};

/// The look of the sticks.
struct StickSkinSettings final : SkinSettingsBase {
    std::shared_ptr<Engine::Material> mainMaterial;
};

} // namespace Tolva::Gameplay
