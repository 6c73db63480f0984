#pragma once

#include <string_view>

namespace Tolva::Core {
class IPrefsPersistence;
}

namespace Tolva::Economy {

/// Copies the unreadable text under `key` to `key` + "_damaged", so that it can still be recovered once replaced.
void KeepDamagedText(Core::IPrefsPersistence& persistence, std::string_view key);

} // namespace Tolva::Economy
