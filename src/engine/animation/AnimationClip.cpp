/*
 * Reads clips from JSON and samples their tracks. Reading rejects what sampling could not handle:
 * ValueAt searches the keys by time and relies on there being at least one, without checking
 * again. Events are sorted here because ClipPlayer walks them with an index that only moves
 * forwards within a pass.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/runtime/Json.h"

#include <glm/common.hpp>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Engine {
namespace {

using Property = AnimationClip::Property;

Property PropertyNamed(const std::string& name) {
    if (name == "position") {
        return Property::Position;
    }
    if (name == "rotation") {
        return Property::Rotation;
    }
    if (name == "scale") {
        return Property::Scale;
    }
    throw std::invalid_argument("A clip cannot animate \"" + name + "\"");
}

AnimationClip::Track ReadTrack(const Json& json) {
    AnimationClip::Track track{json.value("target", ""), PropertyNamed(json.at("property")), {}};
    for (const Json& key : json.at("keys")) {
        track.keys.push_back({key.at(0).get<float>(), AnimationClip::ReadValue(key.at(1), track.property),
                              key.size() > 2 ? key[2].get<Ease>() : Ease(Ease::Linear)});
    }
    // Equal times pass this check. Two keys at one time make a jump, and at that very time the
    // later one in the list counts.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationClip::Key::time)) {
        throw std::invalid_argument("The track of \"" + track.target + "\" needs keys in order of time");
    }
    return track;
}

} // namespace

// Finds the first key later than `time`; before the first key and after the last, the nearest
// value holds. The key found is strictly later than the one before it, so the division never meets
// a zero span. With linear keys of 0 at time 0 and 90 at time 2, time 0.5 is a share of 0.25 and
// gives 22.5.
glm::vec3 AnimationClip::Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& previous = *std::prev(next);
    if (next == keys.end()) {
        return previous.value;
    }
    return glm::mix(previous.value, next->value, next->ease((time - previous.time) / (next->time - previous.time)));
}

glm::vec3 AnimationClip::ReadValue(const Json& json, Property property) {
    if (json.is_number() && property != Property::Position) {
        const auto number = json.get<float>();
        return property == Property::Scale ? glm::vec3(number) : glm::vec3(0, 0, number);
    }
    // A missing z takes the neutral value, so a scale of [2, 3] leaves z multiplied by 1, while a
    // position or rotation adds 0.
    return {json.at(0).get<float>(), json.at(1).get<float>(),
            json.size() > 2 ? json[2].get<float>() : Neutral(property).z};
}

void from_json(const Json& json, AnimationClip& clip) {
    clip = {json.at("length").get<float>(), json.value("loop", false), {}, {}};
    if (clip.length <= 0) {
        throw std::invalid_argument("A clip needs a positive length");
    }
    for (const Json& track : json.value("tracks", Json::array())) {
        clip.tracks.push_back(ReadTrack(track));
    }
    for (const Json& event : json.value("events", Json::array())) {
        clip.events.push_back({event.at(0).get<float>(), event.at(1).get<std::string>()});
    }
    // Stable, so events of the same time are raised in the order in which the JSON lists them.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::TimedEvent::time);
}

} // namespace Tolva::Engine
