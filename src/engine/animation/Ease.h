#pragma once

#include "engine/animation/Curve.h"
#include "engine/runtime/JsonFwd.h"

#include <memory>
#include <string_view>

namespace Tolva::Engine {

/// Maps the elapsed share of a motion to the share of the way covered. `Ease::OutCubic` and its kin convert to one.
/// In JSON it is a name ("OutCubic") or a curve.
class Ease {
public:
    enum Kind {
        Linear,
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InBack,
        OutBack,
        InOutBack,
        InBounce,
        OutBounce,
        InOutBounce,
    };

    /// What a tween uses unless it is told otherwise.
    static constexpr Kind DEFAULT = OutQuad;

    Ease(Kind kind = DEFAULT) : kind(kind) {}
    Ease(Curve curve);

    /// Overshoots and swings to rest. An amplitude below 1 counts as 1, the least that starts from the beginning;
    /// the period is a share of the duration.
    static Ease OutElastic(float amplitude = 1.7f, float period = 0.3f);

    /// Throws std::invalid_argument for an unknown name.
    static Ease Named(std::string_view name);

    float operator()(float progress) const;

private:
    Kind kind = Linear;
    float elasticAmplitude = 0;
    float elasticPeriod = 0;
    std::shared_ptr<const Curve> curve;
};

void from_json(const Json& json, Ease& ease);

} // namespace Tolva::Engine
