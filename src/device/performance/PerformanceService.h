#pragma once

#include "contracts/device/IPerformanceService.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tolva::Engine {
class AssetFiles;
struct HardwareFacts;
} // namespace Tolva::Engine

namespace Tolva::Device {

class HardwareInfo;

/// Sorts the device into a group by one of the scores of the `HardwareInfo` on its object.
class PerformanceService final : public Engine::Component, public IPerformanceService {
public:
    enum class CalculateGroupMethod { Hardware = 0, CPU = 1, GPU = 2 };

    struct Settings {
        CalculateGroupMethod calculateGroupMethod = CalculateGroupMethod::Hardware;
        /// A score above this is High.
        float upperGroupScore = 10.0f;
    };

    PerformanceService(HardwareInfo& info, Settings settings) : info(info), settings(settings) {}

    PerformanceGroup CurrentGroup() const override { return currentGroup; }
    /// Raises `GroupChanged`, also for the same group.
    void SetCurrentGroup(PerformanceGroup group);
    float Score() const override { return score; }
    const Engine::Event<PerformanceGroup>& GroupChanged() const override { return groupChanged; }
    Engine::Task<PerformanceGroup> CalculateGroup() override;

    float GetScore() const;
    std::string Debug_GetScoreInfo() const;
    /// The scores, followed by the detailed description if there is one.
    std::string Debug_ComplexUserInfo() const;

private:
    HardwareInfo& info;
    Settings settings;
    PerformanceGroup currentGroup = PerformanceGroup::NotDetermined;
    float score = 0.0f;
    Engine::Event<PerformanceGroup> groupChanged;
};

/// Builds the service and its `HardwareInfo` from tunables/performance.json. That goes by the GPU score alone, so that
/// a software rasteriser is Low however large the computer around it.
PerformanceService& CreatePerformanceService(Engine::SceneObject& parent, const Engine::AssetFiles& assets,
                                             const Engine::HardwareFacts& facts, std::string deviceId);

} // namespace Tolva::Device
