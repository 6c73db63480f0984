#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Tolva::Engine {

enum class Severity {
    Message,
    Warning,
    Error,    ///< Something failed, and the code that noticed dealt with it.
    Exception ///< An exception escaped. Under the driver and in tests this fails the run.
};

struct LogEntry {
    Severity severity;
    std::string text;
};

/// Receives the entries of a running application, one at a time, on whichever thread wrote them.
using LogSink = std::function<void(const LogEntry&)>;

/// The engine's console. Any thread may write. Entries go to the running application's sink, else to standard error.
namespace ErrorLog {

void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception_ptr& exception);

/// The sink of a game that has a terminal.
void WriteToStandardError(const LogEntry& entry);

/// Sends the entries to a sink for as long as it lives.
class Redirection {
public:
    explicit Redirection(LogSink sink);
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection();

private:
    LogSink previous;
};

} // namespace ErrorLog

/// The type's name as the source spells it, with its namespaces.
std::string TypeName(const std::type_info& type);

/// The exception's type and message.
std::string Describe(const std::exception& exception);
std::string Describe(const std::exception_ptr& exception);

/// Runs a callback on the engine's behalf: whatever it throws goes to the error log.
template <typename Callback>
void Guarded(const Callback& callback) {
    try {
        callback();
    } catch (...) {
        ErrorLog::Exception(std::current_exception());
    }
}

} // namespace Tolva::Engine
