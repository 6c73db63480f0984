#pragma once

#include "contracts/device/IOnDemandRendering.h"
#include "engine/scene/Component.h"

namespace Tolva::Device {

/// Halves the rate at which frames are drawn while no animation runs.
class OnDemandRenderingService final : public Engine::Component, public IOnDemandRendering {
public:
    /// A testers' switch, on at every launch, that outlives the service's scene. Setting it draws every frame at once.
    static bool IsEnabled(Engine::World& world);
    static void SetIsEnabled(Engine::World& world, bool value);

    void StartAnimation() override { ++animationCounter; }
    void StopAnimation() override { animationCounter -= animationCounter > 0 ? 1 : 0; }
    void Reset() override { animationCounter = 0; }

private:
    void Update() override;

    int animationCounter = 0;
};

} // namespace Tolva::Device
