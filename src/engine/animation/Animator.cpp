/*
 * Chooses a clip by integer parameters and leaves the posing to a ClipPlayer. The setters only
 * store values; Advance, which runs in the animation phase of each frame while the component is
 * enabled, compares them with the states' conditions, switches if need be and moves the player on.
 * The first state is entered at the first Advance, not in the constructor.
 */
#include "engine/animation/Animator.h"

#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Engine {

const AnimatorController::State& AnimatorController::StateNamed(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) {
        throw std::out_of_range("The animator has no state \"" + std::string(name) + "\"");
    }
    return *found;
}

void from_json(const Json& json, AnimatorController& controller) {
    controller.states.clear();
    for (const Json& state : json.at("states")) {
        controller.states.push_back({.name = state.at("name"),
                                     .clip = state.at("clip"),
                                     .when = state.value("when", std::map<std::string, int>()),
                                     .speed = state.value("speed", ""),
                                     .blend = state.value("blend", 0.0f)});
    }
}

Animator::Animator(std::shared_ptr<const AnimatorController> states) : controller(std::move(states)) {
    if (!controller || controller->states.empty()) {
        throw std::invalid_argument("An animator needs a state");
    }
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = integers.find(name);
    return found != integers.end() ? found->second : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    integers[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = floats.find(name);
    return found != floats.end() ? found->second : 1;
}

void Animator::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
}

// Enters the first state without a fade, and restarts its clip even if that state is already
// playing.
void Animator::Rebind() {
    Enter(controller->states.front(), 0);
}

void Animator::Advance(float seconds) {
    if (state == nullptr) {
        Rebind();
    }
    // The first state in the list whose conditions hold wins, so order is priority. If none holds,
    // the present state plays on. The comparison with `state` keeps a condition that stays true
    // from restarting its clip at every frame.
    const auto asked = std::ranges::find_if(controller->states, [this](const auto& next) { return IsAskedFor(next); });
    if (asked != controller->states.end() && &*asked != state) {
        Enter(*asked, asked->blend);
    }
    // A speed parameter that was never set reads as 1, which is the clip's own pace.
    player.Advance(seconds, GetFloat(state->speed));
}

void Animator::OnEnable() {
    frame = GetWorld().GetRuntime().On(Phase::Animation).Subscribe([this] { Advance(GetClock().DeltaTime()); });
}

// The player and `state` both keep pointers into the controller's list, which the shared pointer
// to const keeps alive and unchanged.
void Animator::Enter(const AnimatorController::State& next, float blendTime) {
    player.Play(next.clip, Object(), next.clip.loop, blendTime);
    state = &next;
}

// Without the check for empty conditions, all_of would be true for a state that has none, and it
// would be asked for at every frame. A condition of 0 also holds for a parameter that was never
// set.
bool Animator::IsAskedFor(const AnimatorController::State& candidate) const {
    const auto holds = [this](const auto& condition) { return GetInteger(condition.first) == condition.second; };
    return !candidate.when.empty() && std::ranges::all_of(candidate.when, holds);
}

} // namespace Tolva::Engine
