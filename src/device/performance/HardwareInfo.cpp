/*
 * Rates the user's machine against a reference configuration; one equal to it scores 100. On
 * waking, the component claims the world's single slot, fills in defaults, reads the user's facts
 * and only then computes, since the scores need both configurations. Ratios of user to reference
 * are multiplied or averaged into GPU, CPU and overall scores, while missing abilities lower them
 * and add warnings.
 */
#include "device/performance/HardwareInfo.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace Tolva::Device {
namespace {

// A user five levels behind the reference passes without a warning; six levels behind adds one.
constexpr int TOLERATED_SHADER_LEVEL_GAP = 5;

struct InstanceSlot {
    Engine::Handle<HardwareInfo> instance;
};

} // namespace

HardwareInfo::HardwareInfo(Settings settings, Engine::HardwareFacts facts, std::string deviceId)
    : facts(std::move(facts)), deviceId(std::move(deviceId)), comparisonWeights(settings.comparisonWeights),
      useComplexHardwareData(settings.useComplexHardwareData), referenceConfiguration(settings.referenceConfiguration) {
}

// Makes no search of the world, so the component must have woken before this is called.
HardwareInfo& HardwareInfo::Instance(Engine::World& world) {
    return *world.System<InstanceSlot>().instance;
}

void HardwareInfo::Awake() {
    Engine::Handle<HardwareInfo>& instance = GetWorld().System<InstanceSlot>().instance;
    if (instance) {
        Engine::ErrorLog::Error("ERROR! The HardwareInfo script encountered another instance of HardwareInfo; it "
                                "destroyed itself rather than overwrite the existing instance.");
        Object().Destroy();
        return;
    }
    instance = *this;
    // Weights or a reference not marked as initialized are replaced by their defaults.
    if (!comparisonWeights.initialized) {
        comparisonWeights = {};
    }
    if (!referenceConfiguration || !referenceConfiguration->initialized) {
        referenceConfiguration.emplace();
    }
    userConfiguration = SimpleHardwareInfo::From(facts);
    if (useComplexHardwareData) {
        complexUserConfiguration = ComplexHardwareInfo::From(facts, deviceId);
    }
    CalculateScores();
    initalized = true;
}

void HardwareInfo::CalculateScores() {
    using Info = SimpleHardwareInfo;
    const Info& user = userConfiguration;
    const Info& reference = *referenceConfiguration;
    const auto ratio = [&](int Info::*fact) {
        // The casts keep the fraction: 2048 against 4096 gives 0.5, where whole-number division
        // would give 0.
        return static_cast<float>(user.*fact) / static_cast<float>(reference.*fact);
    };

    // Emptied first, because the checks and penalties below append to it.
    compatibilityWarnings.clear();
    if (user.gpuDeviceType != reference.gpuDeviceType) {
        compatibilityWarnings += "WARNING: The reference configration and user configuration are using different "
                                 "graphics APIs. This may cause incompatibility or rendering issues.\n";
    }
    if (reference.gpuShaderLevel - user.gpuShaderLevel > TOLERATED_SHADER_LEVEL_GAP) {
        compatibilityWarnings += "WARNING: The reference configuration and user configuration support different "
                                 "Shader Models. This may cause incompatibility or rendering issues.\n";
    }

    float gpu = ratio(&Info::gpuMemory) * ratio(&Info::gpuShaderLevel) * ratio(&Info::maxTextureSize);
    gpu *= AfterPenalty(&Info::gpuMultiThread, comparisonWeights.gpuMultithreadPenalty, "GPU multithreading");
    gpu *= user.SLIScalar / reference.SLIScalar;
    userGPUScore = gpu * 100.0f;

    // Above the limit the core count drops out and the frequency alone decides. With a limit of 8
    // and a reference of 4 cores, 8 cores give 2 but 12 give 1.
    const float cores = user.processorCount <= comparisonWeights.ignoreCoresAbove ? ratio(&Info::processorCount) : 1.0f;
    const float cpu = cores * ratio(&Info::processorFrequency);
    userCPUScore = cpu * 100.0f;

    // With gpu 2, cpu 1 and memory 1 the average is 4/3; a shadow penalty of 0.25 brings that to
    // 1, and a device factor of 100 makes the score 100.
    float overall = (gpu + cpu + ratio(&Info::systemMemory)) / 3.0f;
    overall *= AfterPenalty(&Info::supportsShadows, comparisonWeights.shadowPenalty, "shadows");
    overall *= AfterPenalty(&Info::supportsComputeShaders, comparisonWeights.computePenalty, "Compute Shaders");
    overall *= AfterPenalty(&Info::supportsImageEffects, comparisonWeights.imageEffectPenalty, "Image Effects");
    userHardwareScore = DeviceFactor() * overall;
}

// A device type other than the reference's scales by its weight: 0.5 gives 50. The same type, or
// an unknown one, gives 100.
float HardwareInfo::DeviceFactor() const {
    if (userConfiguration.deviceType != referenceConfiguration->deviceType) {
        switch (userConfiguration.deviceType) {
        case Engine::DeviceType::Handheld:
            return 100.0f * comparisonWeights.handheldWeight;
        case Engine::DeviceType::Console:
            return 100.0f * comparisonWeights.consoleWeight;
        case Engine::DeviceType::Desktop:
            return 100.0f * comparisonWeights.desktopWeight;
        case Engine::DeviceType::Unknown:
            break;
        }
    }
    return 100.0f;
}

// Costs something only when the reference has the ability and the user lacks it. Not const, as it
// also appends the warning.
float HardwareInfo::AfterPenalty(bool SimpleHardwareInfo::*ability, float penalty, const char* name) {
    if (!(*referenceConfiguration.*ability) || userConfiguration.*ability) {
        return 1.0f;
    }
    compatibilityWarnings +=
        fmt::format("WARNING: The reference configuration supports {}, but the user configuration does not!\n", name);
    return 1.0f - penalty;
}

} // namespace Tolva::Device
