#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tolva::Sdk {

/// The mediation service's state at one moment, for testers.
struct MediationReport {
    enum class UnitState { Idle, Loading, Ready, Showing, Failed };

    struct Unit {
        std::string format;
        std::string id; ///< Empty for a format that has not been asked for anything.
        UnitState state = UnitState::Idle;
        int loads = 0;
        int impressions = 0;
        std::string lastError;

        bool operator==(const Unit&) const = default;
    };

    std::vector<std::pair<std::string, std::string>> facts;
    std::vector<Unit> units;

    bool operator==(const MediationReport&) const = default;
};

} // namespace Tolva::Sdk
