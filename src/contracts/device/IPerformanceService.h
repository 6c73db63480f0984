#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"

#include <string_view>

namespace Tolva::Device {

enum class PerformanceGroup { NotDetermined = 0, Low = 1, High = 2 };

constexpr std::string_view ToString(PerformanceGroup group) {
    return group == PerformanceGroup::High ? "High" : group == PerformanceGroup::Low ? "Low" : "NotDetermined";
}

/// How much this device can draw, judged once at start-up from its hardware.
class IPerformanceService {
public:
    virtual ~IPerformanceService() = default;

    virtual PerformanceGroup CurrentGroup() const = 0;
    /// 100 for a device that equals the reference device; 0 until the group has been calculated.
    virtual float Score() const = 0;
    virtual const Engine::Event<PerformanceGroup>& GroupChanged() const = 0;
    virtual Engine::Task<PerformanceGroup> CalculateGroup() = 0;
};

} // namespace Tolva::Device
