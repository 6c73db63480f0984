/*
 * Picks the frame pacing's render interval at each Update, 1 while the animation count is above
 * zero and otherwise 2, unless a switch held by the world turns this off.
 */
#include "device/rendering/OnDemandRenderingService.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace Tolva::Device {
namespace {

struct OnDemandSwitch {
    bool isEnabled = true;
};

} // namespace

bool OnDemandRenderingService::IsEnabled(Engine::World& world) {
    return world.System<OnDemandSwitch>().isEnabled;
}

void OnDemandRenderingService::SetIsEnabled(Engine::World& world, bool value) {
    world.System<OnDemandSwitch>().isEnabled = value;
    // Update leaves the interval alone while the switch is off, so an earlier 2 would stay in
    // force without this.
    world.GetRuntime().Pacing().SetRenderFrameInterval(1);
}

void OnDemandRenderingService::Update() {
    Engine::FramePacing& pacing = GetWorld().GetRuntime().Pacing();
    if (IsEnabled(GetWorld()) && pacing.WillCurrentFrameRender()) {
        pacing.SetRenderFrameInterval(animationCounter > 0 ? 1 : 2);
    }
}

} // namespace Tolva::Device
