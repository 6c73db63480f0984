#pragma once

#include "device/performance/HardwareRecords.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tolva::Device {

/// Scores this device against a reference device, once, when it wakes. A world has one; a second destroys its object.
class HardwareInfo final : public Engine::Component {
public:
    struct Settings {
        HardwareComparisonWeights comparisonWeights{};
        std::optional<SimpleHardwareInfo> referenceConfiguration{};
        bool useComplexHardwareData = false;
    };

    HardwareInfo(Settings settings, Engine::HardwareFacts facts, std::string deviceId);

    /// Throws `std::logic_error` while the world has none.
    static HardwareInfo& Instance(Engine::World& world);

    bool Initalized() const { return initalized; }
    /// Each is 100 for a device that equals the reference.
    float UserHardwareScore() const { return userHardwareScore; }
    float UserGPUScore() const { return userGPUScore; }
    float UserCPUScore() const { return userCPUScore; }

    bool CompatibilityCheck() const { return compatibilityWarnings.empty(); }
    /// A line for each thing that the reference can do and this device cannot.
    const std::string& GetWarnings() const { return compatibilityWarnings; }
    const SimpleHardwareInfo& GetUserHardwareInfo() const { return userConfiguration; }
    const std::optional<SimpleHardwareInfo>& GetReferenceHardwareInfo() const { return referenceConfiguration; }
    /// Empty unless the settings ask for it.
    const std::optional<ComplexHardwareInfo>& GetComplexUserHardwareInfo() const { return complexUserConfiguration; }

    /// For preparing a reference: takes this device as it, or drops it. Neither changes the scores.
    void SetReference() { referenceConfiguration = SimpleHardwareInfo::From(facts); }
    void ClearReference() { referenceConfiguration.reset(); }

private:
    void Awake() override;
    void CalculateScores();
    float DeviceFactor() const;
    /// What is left of a score once the lack of an ability is counted. Notes the lack among the warnings.
    float AfterPenalty(bool SimpleHardwareInfo::*ability, float penalty, const char* name);

    Engine::HardwareFacts facts;
    std::string deviceId;
    HardwareComparisonWeights comparisonWeights;
    bool useComplexHardwareData;
    std::optional<SimpleHardwareInfo> referenceConfiguration;
    SimpleHardwareInfo userConfiguration;
    std::optional<ComplexHardwareInfo> complexUserConfiguration;
    float userHardwareScore = 0.0f;
    float userGPUScore = 0.0f;
    float userCPUScore = 0.0f;
    std::string compatibilityWarnings;
    bool initalized = false;
};

} // namespace Tolva::Device
