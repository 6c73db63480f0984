/*
 * Builds an effect from a JSON list, one emitter for each entry. Every key is optional as far as
 * reading goes: a missing one leaves the default of ParticleEmitter, and the result is checked
 * only once all fields are in. Textures come through the caller's loader, so this code needs no
 * access to the assets itself.
 */
#include "engine/animation/ParticleEffect.h"

#include "engine/runtime/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Engine {
namespace {

ParticleEmitter ReadEmitter(const Json& json, const ParticleEffect::TextureLoader& loadTexture) {
    // The type of the field picks the reading at compile time. A range may be a single number, so
    // 3 becomes {3, 3}, while [1, 2] becomes a minimum of 1 and a maximum of 2.
    const auto read = [&json]<class T>(const char* key, T& field) {
        if (!json.contains(key)) {
            return;
        }
        if constexpr (std::is_same_v<T, ParticleEmitter::Range>) {
            const glm::vec2 range =
                json[key].is_number() ? glm::vec2(json[key].get<float>()) : json[key].get<glm::vec2>();
            field = {range.x, range.y};
        } else {
            json[key].get_to(field);
        }
    };

    ParticleEmitter emitter;
    read("name", emitter.name);
    read("delay", emitter.delay);
    read("burst", emitter.burst);
    read("rate", emitter.rate);
    read("duration", emitter.duration);
    read("offset", emitter.offset);
    read("radius", emitter.radius);
    read("box", emitter.box);
    read("tilt", emitter.tilt);
    read("speed", emitter.speed);
    read("gravity", emitter.gravity);
    read("drag", emitter.drag);
    read("lifetime", emitter.lifetime);
    read("size", emitter.size);
    read("aspect", emitter.aspect);
    read("rotation", emitter.rotation);
    read("spin", emitter.spin);
    read("flutter", emitter.flutter);
    read("colors", emitter.colors);
    read("sizeOverLife", emitter.sizeOverLife);
    read("alphaOverLife", emitter.alphaOverLife);
    read("sortingOrder", emitter.look.sortingOrder);
    read("isDepthTested", emitter.look.isDepthTested);
    if (json.contains("texture")) {
        emitter.look.texture = loadTexture(json["texture"]);
    }
    // Checked after reading, so that defaults count as well. The smallest lifetime must be above
    // zero, not just the largest.
    if (emitter.colors.empty() || emitter.lifetime.min <= 0) {
        throw std::invalid_argument("The particles \"" + emitter.name + "\" need a colour and a positive lifetime");
    }
    return emitter;
}

} // namespace

// An emitter that throws ends the whole reading, so the caller never gets part of an effect.
ParticleEffect ParticleEffect::Read(const Json& json, const TextureLoader& loadTexture) {
    ParticleEffect effect;
    for (const Json& emitter : json) {
        effect.emitters.push_back(ReadEmitter(emitter, loadTexture));
    }
    return effect;
}

// The latest moment at which a particle may still live. Delays run side by side, so the longest
// emitter counts and not the sum: a delay of 0.5, a duration of 1 and lifetimes up to 2 give 3.5.
// Without emitters it is 0.
float ParticleEffect::Duration() const {
    float longest = 0;
    for (const ParticleEmitter& emitter : emitters) {
        longest = std::max(longest, emitter.delay + emitter.duration + emitter.lifetime.max);
    }
    return longest;
}

} // namespace Tolva::Engine
