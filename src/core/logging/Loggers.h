/*
 * Offers two loggers, one that discards its input and one that forwards it to the engine. Both
 * share the level held by DevLog.
 */
#pragma once

#include "core/logging/DevLog.h"
#include "core/logging/LogTypes.h"

namespace Tolva::Core {

/// Takes everything and writes nothing.
class SystemLogger final : public ILogger {
public:
    // Read afresh on each call, so a change through SetLogLevel shows at once in both loggers.
    Core::LogLevel LogLevel() const override { return DevLog::LogLevel(); }
    void Log(Core::LogLevel, const LogCategory&, std::string_view) override {}
    void LogException(const LogCategory&, const std::exception_ptr&) override {}
};

/// Writes to the engine's console.
class EngineLogger final : public ILogger {
public:
    Core::LogLevel LogLevel() const override { return DevLog::LogLevel(); }
    void Log(Core::LogLevel level, const LogCategory& category, std::string_view message) override;
    // The category is dropped here, unlike in Log, and the exception is passed on as it is.
    void LogException(const LogCategory& category, const std::exception_ptr& exception) override;
};

} // namespace Tolva::Core
