/*
 * Checks the device's performance group once, at the start, and plays the named animation only if
 * that group is high.
 */
#pragma once

#include "contracts/device/IPerformanceService.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tolva::Gameplay {

/// Sets a background moving, but only on a device of the high performance group.
class BackgroundAnimation final : public Engine::Component {
public:
    BackgroundAnimation(Engine::SkeletonAnimation& skeletonAnimation, std::string animationName, bool loop)
        : skeletonAnimation(skeletonAnimation), animationName(std::move(animationName)), loop(loop) {}

    // Has to be called before Start, which uses the service without a null check.
    void Construct(const Device::IPerformanceService& service) { performanceService = &service; }

private:
    void Start() override {
        // For any other group neither call is made, and the skeleton stays as it was.
        if (performanceService->CurrentGroup() == Device::PerformanceGroup::High) {
            skeletonAnimation.SetLoop(loop);
            skeletonAnimation.Play(animationName);
        }
    }

    // Held by reference, so the skeleton must still exist when Start runs.
    Engine::SkeletonAnimation& skeletonAnimation;
    std::string animationName;
    bool loop;
    const Device::IPerformanceService* performanceService = nullptr;
};

} // namespace Tolva::Gameplay
