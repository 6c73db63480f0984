/*
 * Keeps the loggers and category levels in one instance, created on first use.
 */
#include "core/logging/LogProvider.h"

#include <algorithm>

namespace Tolva::Core {

LogProvider& LogProvider::Shared() {
    static LogProvider shared;
    return shared;
}

void LogProvider::Remove(ILogger& logger) {
    // Loggers are compared by address. One added twice needs two removals, and an unknown one
    // changes nothing.
    if (const auto found = std::ranges::find(loggers, &logger); found != loggers.end()) {
        loggers.erase(found);
    }
}

LogLevel LogProvider::CategoryLevel(const LogCategory& category) const {
    const auto found = categoryLevels.find(category);
    return found == categoryLevels.end() ? LogLevel::All : found->second;
}

} // namespace Tolva::Core
