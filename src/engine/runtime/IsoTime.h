#pragma once

#include "engine/runtime/TimeSource.h"

#include <string>
#include <string_view>

namespace Tolva::Engine {

/// ISO 8601, with a fraction of a second only where there is one: "2026-06-01T12:00:00.25Z".
std::string FormatIsoTime(UtcTime time);
/// The same moment as a clock shows it that reads `local`: "2026-06-01T14:00:00+02:00".
std::string FormatIsoTime(UtcTime time, LocalTime local);

/// Reads either form. Throws std::runtime_error for any other text.
UtcTime ParseIsoTime(std::string_view text);

} // namespace Tolva::Engine
