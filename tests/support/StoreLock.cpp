/*
 * Opens a second connection to the file and begins an exclusive transaction, which ends when the
 * connection closes.
 */
#include "support/StoreLock.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace Tolva::Tests {

StoreLock::StoreLock(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Owned before the check, because SQLite can hand out a connection even when opening fails,
    // and that too must be closed.
    connection.reset(opened);
    if (status != SQLITE_OK || sqlite3_exec(opened, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot lock {}: {}", file.string(), sqlite3_errmsg(opened)));
    }
}

} // namespace Tolva::Tests
