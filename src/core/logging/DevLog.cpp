/*
 * Funnels every logging call into the shared LogProvider, whose Log is empty, so messages end
 * there. Calls without a category take the default one, and each named level ends in the same Log.
 * Exceptions are turned into text and go out as errors. The global level is not consulted on this
 * path; it is kept for loggers that report it as their own.
 */
#include "core/logging/DevLog.h"

#include "core/logging/LogProvider.h"
#include "engine/runtime/ErrorLog.h"

#include <atomic>

namespace Tolva::Core::DevLog {
namespace {

// Atomic, so that any thread may read or change the level without a lock.
std::atomic<Core::LogLevel> logLevel = Core::LogLevel::Off;

} // namespace

// Inside this namespace the plain name LogLevel means this function, so the type has to be written
// as Core::LogLevel.
Core::LogLevel LogLevel() {
    return logLevel;
}

void SetLogLevel(Core::LogLevel level) {
    logLevel = level;
}

void SetCategoryLevel(const LogCategory& category, Core::LogLevel level) {
    LogProvider::Shared().SetCategoryLevel(category, level);
}

void Log(Core::LogLevel level, const LogCategory& category, std::string_view message) {
    LogProvider::Shared().Log(level, category, message);
}

void Debug(std::string_view message) {
    Debug(LogCategory::Default, message);
}

void Debug(const LogCategory& category, std::string_view message) {
    Log(Core::LogLevel::Debug, category, message);
}

void Info(std::string_view message) {
    Info(LogCategory::Default, message);
}

void Info(const LogCategory& category, std::string_view message) {
    Log(Core::LogLevel::Info, category, message);
}

void Warn(std::string_view message) {
    Warn(LogCategory::Default, message);
}

void Warn(const LogCategory& category, std::string_view message) {
    Log(Core::LogLevel::Warn, category, message);
}

void Error(std::string_view message) {
    Error(LogCategory::Default, message);
}

void Error(const LogCategory& category, std::string_view message) {
    Log(Core::LogLevel::Error, category, message);
}

void LogException(const std::exception& exception) {
    LogException(LogCategory::Default, exception);
}

void LogException(const LogCategory& category, const std::exception& exception) {
    // The description is built before Log is reached, so its cost is paid even though nothing is
    // written.
    Error(category, Engine::Describe(exception));
}

void LogException(const std::exception_ptr& exception) {
    LogException(LogCategory::Default, exception);
}

void LogException(const LogCategory& category, const std::exception_ptr& exception) {
    // Taking a pointer lets a caller pass on std::current_exception() from a catch-all block,
    // where no std::exception is at hand.
    Error(category, Engine::Describe(exception));
}

} // namespace Tolva::Core::DevLog
