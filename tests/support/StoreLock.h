#pragma once

#include <filesystem>
#include <memory>

struct sqlite3;

namespace Tolva::Tests {

/// Holds a store's file as another program would, in a transaction that keeps every other writer out, until it goes.
class StoreLock {
public:
    /// Throws std::runtime_error when the file cannot be taken.
    explicit StoreLock(const std::filesystem::path& file);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace Tolva::Tests
