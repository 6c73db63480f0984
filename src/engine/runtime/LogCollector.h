#pragma once

#include "engine/runtime/ErrorLog.h"

#include <mutex>
#include <string>
#include <vector>

namespace Tolva::Engine {

/// Keeps the error log's entries for as long as it lives, for the driver and the tests to look at.
class LogCollector {
public:
    LogCollector();

    /// Takes the entries of one severity, the oldest first.
    std::vector<std::string> Take(Severity severity);

private:
    std::mutex mutex;
    std::vector<LogEntry> entries;
    ErrorLog::Redirection redirection;
};

} // namespace Tolva::Engine
