#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tolva::Sdk {

/// One ad network's answer while a waterfall ran.
struct NetworkResponse {
    std::string networkName;
    std::int64_t latencyMillis = 0;
};

/// The networks that were asked, in turn, for one ad.
struct Waterfall {
    std::string name;
    std::string testName;
    std::int64_t latencyMillis = 0;
    std::vector<NetworkResponse> networkResponses;
};

struct AdInfo {
    std::string networkName;
    std::optional<std::string> placement;
    double revenue = 0.0; ///< In US dollars; negative when unknown.
    std::optional<Waterfall> waterfall;
};

namespace AdErrorCodes {
inline constexpr int NO_FILL = 204;
inline constexpr int NETWORK_ERROR = -1000;
inline constexpr int NETWORK_TIMEOUT = -1001;
inline constexpr int NO_NETWORK = -1009;
inline constexpr int UNSPECIFIED = -5200;
inline constexpr int NOT_READY = -5205;
} // namespace AdErrorCodes

struct AdError {
    int code = 0;
    std::string message;
    std::optional<Waterfall> waterfall;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// What the mediation service says once it has started.
struct MediationConfiguration {
    bool isSuccessfullyInitialized = false;
};

} // namespace Tolva::Sdk
