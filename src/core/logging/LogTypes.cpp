/*
 * Defines the fixed categories. They are built at run time, so static initialisers in other source
 * files must not rely on them.
 */
#include "core/logging/LogTypes.h"

namespace Tolva::Core {

const LogCategory LogCategory::Default("default");
const LogCategory LogCategory::Ads("ads");
const LogCategory LogCategory::Analytics("analytics");
const LogCategory LogCategory::Orvane("orvane");
const LogCategory LogCategory::Content("content");
const LogCategory LogCategory::RemoteConfig("remoteconfig");

} // namespace Tolva::Core
