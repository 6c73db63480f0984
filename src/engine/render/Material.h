#pragma once

#include "engine/runtime/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tolva::Engine {

class Texture;

/// How a surface is coloured, and which named properties it reads (with their defaults).
/// Every shader reads "_AlphaColor" (1), the opacity of the whole.
enum class Shader {
    /// The colour times the texture times the vertex colour.
    Unlit,
    /// Meshes only. Lit, with the texture painted over the colour and the decal over both. Reads "_Gloss" (1), the
    /// strength of the highlights, "_Metal" (0), how much it mirrors the sky, and "_DecalColor" (white).
    Glossy,
    /// Meshes only. Invisible but for the hard shadows that fall on it, which take its colour.
    ShadowCatcher,
    /// Draw lists only. Unlit, without its colours.
    Greyscale,
    /// Draw lists only. Unlit, with a slanted band of light that crosses whatever is drawn with the material while
    /// "_ShineLocation" (-1) goes from -1 to 1.
    Shine,
};

/// Opaque meshes are drawn first and hide each other; the others are drawn over them from far to near.
/// A draw list always blends.
enum class BlendMode { Opaque, Alpha };

/// The look of a surface. A value: a copy can be changed freely. Renderers share one through a `shared_ptr`, and a
/// change to it shows on all of them with the next frame.
struct Material {
    Shader shader = Shader::Unlit;
    Color color{1, 1, 1, 1};
    BlendMode blend = BlendMode::Opaque;
    std::shared_ptr<const Texture> texture{};
    /// Only its alpha counts.
    std::shared_ptr<const Texture> decal{};
    std::vector<std::pair<std::string, glm::vec4>> properties{};

    /// The colour's alpha times "_AlphaColor".
    float Opacity() const { return color.a * GetFloat("_AlphaColor", 1); }

    float GetFloat(std::string_view name, float fallback = 0) const { return GetVector(name, glm::vec4(fallback)).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const;
    void SetVector(std::string_view name, glm::vec4 value);
};

} // namespace Tolva::Engine
