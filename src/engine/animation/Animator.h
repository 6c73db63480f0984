#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {

/// The states of an Animator, each a clip. The first is where it starts.
///
///     { "states": [{ "name": "Move", "when": {"state": 3}, "speed": "pace", "blend": 0.05, "clip": {...} }] }
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClip clip;
        /// The state is entered, from any other, when these integer parameters have these values.
        std::map<std::string, int> when;
        /// The float parameter that multiplies the clip's speed, if any.
        std::string speed;
        /// Seconds over which the pose fades into this state's.
        float blend = 0;
    };

    /// Throws std::out_of_range when there is none of that name.
    const State& StateNamed(std::string_view name) const;

    std::vector<State> states;
};

void from_json(const Json& json, AnimatorController& controller);

/// Plays the clips of a controller on its object and those under it, on game time. Disabled, it costs nothing and the
/// pose stays. Parameters take effect at the next advance; integers start as 0 and floats as 1.
class Animator final : public Component {
public:
    /// Throws std::invalid_argument for a controller without states.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// Goes back to the start of the first state.
    void Rebind();
    /// Plays on by hand; 0 only shows the present moment.
    void Advance(float seconds);

    const Event<std::string_view>& ClipEvent() const { return player.ClipEvent(); }

private:
    void OnEnable() override;
    void OnDisable() override { frame.Disconnect(); }

    void Enter(const AnimatorController::State& next, float blendTime);
    bool IsAskedFor(const AnimatorController::State& candidate) const;

    std::shared_ptr<const AnimatorController> controller;
    const AnimatorController::State* state = nullptr;
    std::map<std::string, int, std::less<>> integers;
    std::map<std::string, float, std::less<>> floats;
    ClipPlayer player;
    Subscription frame;
};

} // namespace Tolva::Engine
