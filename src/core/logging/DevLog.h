#pragma once

#include "core/logging/LogTypes.h"

#include <exception>
#include <string_view>

/// The game's one logging front, for any thread. It writes nothing: see LogProvider.
/// What a player or a tester must be able to read goes to Engine::ErrorLog instead.
namespace Tolva::Core::DevLog {

Core::LogLevel LogLevel();
void SetLogLevel(Core::LogLevel level);
void SetCategoryLevel(const LogCategory& category, Core::LogLevel level);

void Log(Core::LogLevel level, const LogCategory& category, std::string_view message);

void Debug(std::string_view message);
void Debug(const LogCategory& category, std::string_view message);
void Info(std::string_view message);
void Info(const LogCategory& category, std::string_view message);
void Warn(std::string_view message);
void Warn(const LogCategory& category, std::string_view message);
void Error(std::string_view message);
void Error(const LogCategory& category, std::string_view message);

void LogException(const std::exception& exception);
void LogException(const LogCategory& category, const std::exception& exception);
void LogException(const std::exception_ptr& exception);
void LogException(const LogCategory& category, const std::exception_ptr& exception);

} // namespace Tolva::Core::DevLog
