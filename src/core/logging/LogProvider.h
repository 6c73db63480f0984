#pragma once

#include "core/logging/LogTypes.h"

#include <map>
#include <span>
#include <vector>

namespace Tolva::Core {

/// What stands behind DevLog: the loggers and each category's level.
/// Its dispatch is empty on purpose, so the game writes no log and any thread may call `Log` without a lock.
class LogProvider {
public:
    static LogProvider& Shared();

    /// The logger must stay alive until it is removed. It may be added more than once.
    void Add(ILogger& logger) { loggers.push_back(&logger); }
    /// Removes the first occurrence.
    void Remove(ILogger& logger);
    std::span<ILogger* const> Loggers() const { return loggers; }

    void SetCategoryLevel(const LogCategory& category, LogLevel level) { categoryLevels[category] = level; }
    /// `All` for a category that was never given a level.
    LogLevel CategoryLevel(const LogCategory& category) const;

    void Log(LogLevel, const LogCategory&, std::string_view /*message*/) const {}
    void Log(const LogCategory&, const std::exception_ptr&) const {}

private:
    std::vector<ILogger*> loggers;
    std::map<LogCategory, LogLevel> categoryLevels;
};

} // namespace Tolva::Core
