/*
 * Formats messages for the engine's error log and picks the severity there from the level.
 */
#include "core/logging/Loggers.h"

#include "engine/runtime/ErrorLog.h"

#include <fmt/format.h>

namespace Tolva::Core {

void EngineLogger::Log(Core::LogLevel level, const LogCategory& category, std::string_view message) {
    // The category "ads" with the message "ready" gives "[ads] ready".
    const std::string line = fmt::format("[{}] {}", category.Category(), message);
    if (level == Core::LogLevel::Warn) {
        Engine::ErrorLog::Warning(line);
    } else if (level == Core::LogLevel::Error) {
        Engine::ErrorLog::Error(line);
    } else {
        // Every level other than Warn and Error lands here, even Off, as this method filters
        // nothing.
        Engine::ErrorLog::Message(line);
    }
}

void EngineLogger::LogException(const LogCategory&, const std::exception_ptr& exception) {
    Engine::ErrorLog::Exception(exception);
}

} // namespace Tolva::Core
