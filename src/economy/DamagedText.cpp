/*
 * Stores a second copy of a saved text under a key derived from its own, so a later copy for that
 * key replaces the earlier one.
 */
#include "economy/DamagedText.h"

#include "contracts/core/IPrefsPersistence.h"

#include <string>

namespace Tolva::Economy {

void KeepDamagedText(Core::IPrefsPersistence& persistence, std::string_view key) {
    persistence.Save(std::string(key) + "_damaged", persistence.LoadString(key, ""));
}

} // namespace Tolva::Economy
