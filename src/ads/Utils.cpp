/*
 * Finds the short name of an ad error code by walking a small fixed table.
 */
#include "ads/Utils.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace Tolva::Ads::Utils {

std::string GetAdErrorReason(int errorCode) {
    // Codes must be unique here, because the first match wins.
    static constexpr std::pair<int, std::string_view> REASONS[] = {
        {100, "io_exception"},     {103, "no_network"},     {204, "no_fill"},    {400, "rv_unknown_server_error"},
        {-5209, "internal_error"}, {-5205, "ad_not_ready"}, {-5201, "internal"}, {-5200, "unspecified_error"},
        {-5001, "ad_load_failed"}, {-1, "timeout"},
    };
    for (const auto& [code, reason] : REASONS) {
        if (code == errorCode) {
            return std::string(reason);
        }
    }
    // An unlisted code keeps its number, so 7 gives "unknown_error 7" and stays distinguishable.
    return fmt::format("unknown_error {}", errorCode);
}

} // namespace Tolva::Ads::Utils
