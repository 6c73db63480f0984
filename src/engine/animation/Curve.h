#pragma once

#include "engine/runtime/JsonFwd.h"

#include <initializer_list>
#include <vector>

namespace Tolva::Engine {

/// A smooth function through a few keys. It never overshoots between two keys, and is level outside them.
/// In JSON it is a list of [time, value] pairs.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// The constant 1.
    Curve() = default;
    /// Throws std::invalid_argument unless the times rise.
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
};

void from_json(const Json& json, Curve& curve);

} // namespace Tolva::Engine
