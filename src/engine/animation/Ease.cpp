/*
 * Evaluates an ease from one of three sources, tried in this order: a curve, the elastic swing, a
 * named kind. A kind is split by arithmetic into a family and one of three forms, so FAMILIES,
 * FORMS and Ease::Kind must keep matching orders. Named counts through the same tables to turn a
 * name into its kind.
 */
#include "engine/animation/Ease.h"

#include "engine/runtime/Json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Tolva::Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Bounce(float t) {
    // Four parabolas of one curvature, each a quarter as high as the one before.
    constexpr float SPAN = 2.75f;
    // Measured back from the end: x is 0 at t = 1, where the first parabola peaks at 1, and 2.75
    // at t = 0, where the last one meets zero. The highest parabola at x is the one that shows.
    const float x = (1 - t) * SPAN;
    const auto hop = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
    return std::max({hop(0, 1), hop(1.5f, 0.25f), hop(2.25f, 0.0625f), hop(2.625f, 0.015625f)});
}

/// A family is its accelerating form; the other two forms are mirrored from it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

/// In the order of Ease::Kind, which lists three forms for each family after Linear.
constexpr std::array<Family, 6> FAMILIES{{
    {"Sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Back", [](float t) { return t * t * (2.7f * t - 1.7f); }},
    {"Bounce", Bounce},
}};
constexpr std::array<std::string_view, 3> FORMS{"In", "Out", "InOut"};

} // namespace

Ease::Ease(Curve shape) : curve(std::make_shared<const Curve>(std::move(shape))) {}

Ease Ease::OutElastic(float amplitude, float period) {
    if (period <= 0) {
        throw std::invalid_argument("An elastic ease needs a positive period");
    }
    Ease ease;
    // The arcsine of 1 / amplitude in the call operator exists only from 1 upwards. A positive
    // period is what marks the ease as elastic; its `kind` is then ignored.
    ease.elasticAmplitude = std::max(amplitude, 1.0f);
    ease.elasticPeriod = period;
    return ease;
}

Ease Ease::Named(std::string_view name) {
    if (name == "Linear") {
        return Linear;
    }
    if (name == "OutElastic") {
        return OutElastic();
    }
    int kind = InSine;
    for (const Family& family : FAMILIES) {
        for (const std::string_view form : FORMS) {
            // "InOutSine" also starts with "In", but the rest, "OutSine", is no family, so the
            // search goes on to the "InOut" form.
            if (name.starts_with(form) && name.substr(form.size()) == family.name) {
                return static_cast<Kind>(kind);
            }
            ++kind;
        }
    }
    throw std::invalid_argument("Unknown ease \"" + std::string(name) + "\"");
}

float Ease::operator()(float progress) const {
    // A curve gets the progress unclamped, and need not start at 0 or end at 1.
    if (curve) {
        return curve->Evaluate(progress);
    }
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // Makes the ends exact. The elastic formula, for one, still has a factor of 2 to the power -10
    // on its swing at t = 1.
    if (t == 0 || t == 1) {
        return t;
    }
    if (elasticPeriod > 0) {
        // The shift makes the sine -1 / amplitude at t = 0, so that the sum starts from 0.
        const float phase = 2 * PI * t / elasticPeriod - std::asin(1 / elasticAmplitude);
        return 1 + elasticAmplitude * std::exp2(-10 * t) * std::sin(phase);
    }
    if (kind == Linear) {
        return t;
    }
    // OutCubic is 8, so its index is 7: 7 / 3 picks family 2, Cubic, and 7 % 3 picks form 1, Out.
    const auto index = static_cast<std::size_t>(kind - InSine);
    const auto in = FAMILIES[index / FORMS.size()].in;
    switch (index % FORMS.size()) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        // Each half runs the accelerating form at double pace and half height, the second one
        // mirrored: InOutQuad at 0.75 is 1 - 0.25 / 2 = 0.875.
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

void from_json(const Json& json, Ease& ease) {
    ease = json.is_string() ? Ease::Named(json.get<std::string>()) : Ease(json.get<Curve>());
}

} // namespace Tolva::Engine
