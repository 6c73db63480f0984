/*
 * Copies each redirected log entry into a list under a mutex, then hands the texts out by severity
 * and removes them.
 */
#include "engine/runtime/LogCollector.h"

namespace Tolva::Engine {

LogCollector::LogCollector()
    : redirection([this](const LogEntry& entry) {
          const std::scoped_lock lock(mutex);
          entries.push_back(entry);
      }) {}

std::vector<std::string> LogCollector::Take(Severity severity) {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> texts;
    for (const LogEntry& entry : entries) {
        if (entry.severity == severity) {
            texts.push_back(entry.text);
        }
    }
    // The lock is still held from the copy above, so no entry can arrive in between and be erased
    // unread.
    std::erase_if(entries, [&](const LogEntry& entry) { return entry.severity == severity; });
    return texts;
}

} // namespace Tolva::Engine
