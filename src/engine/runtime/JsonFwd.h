#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Tolva::Engine {

/// Keeps members in the order written. Headers include this file; sources include Json.h.
using Json = nlohmann::ordered_json;

} // namespace Tolva::Engine
