#pragma once

#include "engine/animation/Ease.h"
#include "engine/runtime/JsonFwd.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Tolva::Engine {

/// Keyframed motion of named objects, relative to their rest pose: positions and angles add to it, scales multiply it.
///
///     { "length": 2, "loop": true,
///       "tracks": [{ "target": "sails", "property": "rotation", "keys": [[0, 0], [2, 90, "InOutSine"]] }],
///       "events": [[2, "Turned"]] }
///
/// A key is a time, a value, and the ease that leads up to it (linear if left out). A single number is an angle about
/// z, or a uniform scale. A track without a target moves the object that plays the clip.
struct AnimationClip {
    enum class Property { Position, Rotation, Scale };

    struct Key {
        float time = 0;
        glm::vec3 value{0};
        Ease ease = Ease::Linear;
    };

    struct Track {
        std::string target;
        Property property = Property::Position;
        /// At least one, by time.
        std::vector<Key> keys;

        glm::vec3 ValueAt(float time) const;
    };

    struct TimedEvent {
        float time = 0;
        std::string name;
    };

    /// The value that leaves the rest pose as it is.
    static glm::vec3 Neutral(Property property) { return glm::vec3(property == Property::Scale ? 1.0f : 0.0f); }
    /// Reads a value in any of the forms that a key may have.
    static glm::vec3 ReadValue(const Json& json, Property property);

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// By time.
    std::vector<TimedEvent> events;
};

/// Throws std::invalid_argument for a clip without length, an unknown property or keys out of order.
void from_json(const Json& json, AnimationClip& clip);

} // namespace Tolva::Engine
