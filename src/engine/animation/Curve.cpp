/*
 * Interpolates between keys with cubic Hermite pieces. Evaluate finds the two keys around a time
 * and joins them with the slopes that SlopeAt derives from their neighbours at each call. The
 * constructor's check keeps the time spans, by which both divide, above zero.
 */
#include "engine/animation/Curve.h"

#include "engine/runtime/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Engine {

Curve::Curve(std::vector<Key> risingKeys) : keys(std::move(risingKeys)) {
    // Looks for a neighbour that is equal or earlier, so two keys at one time are refused too,
    // unlike in a clip's track.
    if (std::ranges::adjacent_find(keys, std::greater_equal{}, &Key::time) != keys.end()) {
        throw std::invalid_argument("The times of a curve's keys must rise");
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 1;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The returns above leave a time strictly between the first and last keys, so both indices are
    // in range.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // A smooth step plus a correction for the slopes. For keys (0, 0) and (1, 1) at 0.25, 0.15625
    // + 0.09375 gives 0.25, a straight line.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (SlopeAt(next - 1) * u - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t index) const {
    const auto secant = [this](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    if (index == 0) {
        return secant(0);
    }
    if (index + 1 == keys.size()) {
        return secant(index - 1);
    }
    // The harmonic mean, and a level tangent at every peak, keep the cubic between its keys.
    const float before = secant(index - 1);
    const float after = secant(index);
    // Slopes of 1 and 3 give 1.5; 2 and -1 differ in sign and give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void from_json(const Json& json, Curve& curve) {
    std::vector<Curve::Key> keys;
    for (const Json& key : json) {
        keys.push_back({key.at(0).get<float>(), key.at(1).get<float>()});
    }
    curve = Curve(std::move(keys));
}

} // namespace Tolva::Engine
