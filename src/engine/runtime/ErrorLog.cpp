/*
 * Sends log entries to one process-wide sink, or to standard error while none is set, and turns
 * exceptions and type names into readable text. The severity functions meet in Write, which holds
 * the mutex while the sink runs, so entries from several threads arrive one at a time.
 */
#include "engine/runtime/ErrorLog.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

namespace Tolva::Engine {

namespace ErrorLog {
namespace {

// Recursive, because a sink that itself logs locks it again on the same thread.
std::recursive_mutex mutex;
LogSink currentSink;

void Write(Severity severity, std::string_view text) {
    const LogEntry entry{severity, std::string(text)};
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        currentSink(entry);
    } else {
        WriteToStandardError(entry);
    }
}

LogSink ReplaceSink(LogSink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

} // namespace

void Message(std::string_view text) {
    Write(Severity::Message, text);
}

void Warning(std::string_view text) {
    Write(Severity::Warning, text);
}

void Error(std::string_view text) {
    Write(Severity::Error, text);
}

void Exception(const std::exception_ptr& exception) {
    Write(Severity::Exception, Describe(exception));
}

void WriteToStandardError(const LogEntry& entry) {
    // Indexed by the value of Severity, so the order must follow the enum: Error is 2 and gives
    // "error: ".
    static constexpr const char* PREFIXES[] = {"", "warning: ", "error: ", "unhandled exception: "};
    std::fprintf(stderr, "%s%s\n", PREFIXES[static_cast<int>(entry.severity)], entry.text.c_str());
}

Redirection::Redirection(LogSink sink) : previous(ReplaceSink(std::move(sink))) {}

Redirection::~Redirection() {
    // Restores the sink found at construction, so nested redirections must end in the reverse
    // order of their making.
    ReplaceSink(std::move(previous));
}

} // namespace ErrorLog

std::string TypeName(const std::type_info& type) {
    // The demangled name comes from malloc, hence std::free. It is null on failure, and the raw
    // name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string Describe(const std::exception& exception) {
    return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
}

std::string Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return Describe(known);
    } catch (...) {
        return "an exception of an unknown type";
    }
}

} // namespace Tolva::Engine
