/*
 * Sorts the device into the High or Low group once its hardware scores are ready. CalculateGroup
 * waits for HardwareInfo, keeps the score that the settings choose, and hands the group to
 * SetCurrentGroup, which stores and announces it. Score and group are both up to date when
 * listeners are called.
 */
#include "device/performance/PerformanceService.h"

#include "core/logging/DevLog.h"
#include "device/performance/HardwareInfo.h"
#include "engine/runtime/Waits.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tolva::Device {

void PerformanceService::SetCurrentGroup(PerformanceGroup group) {
    currentGroup = group;
    groupChanged.Raise(group);
}

Engine::Task<PerformanceGroup> PerformanceService::CalculateGroup() {
    // Until then the scores are still 0, which the default limit of 10 would sort as Low.
    auto scored = Engine::WaitUntil([this] { return info.Initalized(); });
    co_await scored;
    score = GetScore();
    // The limit itself is Low: with 10, a score of 10 gives Low and 10.5 gives High.
    const PerformanceGroup group = score > settings.upperGroupScore ? PerformanceGroup::High : PerformanceGroup::Low;
    SetCurrentGroup(group);
    Core::DevLog::Info(Core::LogCategory("Performance"), fmt::format("User performance group : {0}", ToString(group)));
    co_return group;
}

float PerformanceService::GetScore() const {
    switch (settings.calculateGroupMethod) {
    case CalculateGroupMethod::Hardware:
        return info.UserHardwareScore();
    case CalculateGroupMethod::CPU:
        return info.UserCPUScore();
    case CalculateGroupMethod::GPU:
        return info.UserGPUScore();
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    throw std::out_of_range("calculateGroupMethod");
}

std::string PerformanceService::Debug_GetScoreInfo() const {
    return fmt::format("HardwareScore: {} \nCPUScore: {} \nGPUScore: {} \n", info.UserHardwareScore(),
                       info.UserCPUScore(), info.UserGPUScore());
}

std::string PerformanceService::Debug_ComplexUserInfo() const {
    const std::optional<ComplexHardwareInfo>& details = info.GetComplexUserHardwareInfo();
    return Debug_GetScoreInfo() + (details ? details->ToString() : "");
}

} // namespace Tolva::Device
