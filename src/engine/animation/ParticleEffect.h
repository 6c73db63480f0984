#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/runtime/JsonFwd.h"
#include "engine/runtime/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tolva::Engine {

/// One kind of particle: how many are born, where and when, and how they fly and fade. JSON uses the same names.
/// Places and directions are in the emitting object's space; once born, a particle lives in the world.
struct ParticleEmitter {
    /// Each particle draws its own value. In JSON a number, or [min, max].
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// The name of the emitter's object.
    std::string name;
    float delay = 0;
    /// Born at once when the delay is over.
    int burst = 0;
    /// Born each second for `duration` after that.
    float rate = 0;
    float duration = 0;

    /// A particle is born at `offset`, plus `radius` outwards in the direction it flies, plus a point of `box`.
    glm::vec3 offset{0};
    Range radius;
    glm::vec3 box{0};
    /// Degrees between its flight and straight up.
    Range tilt{0, 180};
    Range speed;
    /// Downward acceleration.
    float gravity = 0;
    /// The share of its speed that it would lose in a second.
    float drag = 0;

    Range lifetime{1, 1};
    Range size{1, 1};
    /// Height over width.
    float aspect = 1;
    Range rotation;
    /// Degrees a second.
    Range spin;
    /// Degrees a second at which it turns over like a scrap of paper.
    Range flutter;
    /// Each particle takes one, times the system's start colour.
    std::vector<Color> colors{Color{}};
    Curve sizeOverLife;
    Curve alphaOverLife;

    BillboardRenderer::Look look;
};

/// Emitters that play together. The first is the main one.
struct ParticleEffect {
    using TextureLoader = std::function<std::shared_ptr<const Texture>(const std::string& name)>;

    /// Reads a list of emitters. Their "texture" is a name for `loadTexture`.
    static ParticleEffect Read(const Json& json, const TextureLoader& loadTexture);

    /// Seconds from the start until the last particle must be gone.
    float Duration() const;

    std::vector<ParticleEmitter> emitters;
};

} // namespace Tolva::Engine
