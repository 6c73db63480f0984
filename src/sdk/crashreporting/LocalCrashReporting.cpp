/*
 * Holds exception reports in memory until collection is switched on, then appends them to
 * crashes.jsonl. Logging an exception and changing the switch both end in the same write step,
 * which does nothing while collection is off and otherwise empties the held list.
 */
#include "sdk/crashreporting/LocalCrashReporting.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/IsoTime.h"
#include "engine/runtime/Json.h"

#include <utility>

namespace Tolva::Sdk {
namespace {

// Bounds what is kept while collection is off: the first 16 reports stay and later ones are
// dropped.
constexpr std::size_t MAX_HELD_REPORTS = 16;

} // namespace

LocalCrashReporting::LocalCrashReporting(const std::filesystem::path& dataDirectory, const Engine::Clock& clock,
                                         Engine::WorkerPool& workers)
    : clock(clock), file(dataDirectory / "crashes.jsonl", workers) {}

void LocalCrashReporting::SetCollectionEnabled(bool enabled) {
    isCollecting = enabled;
    WriteHeldReports();
}

void LocalCrashReporting::LogException(const std::exception& exception) {
    if (held.size() < MAX_HELD_REPORTS) {
        held.push_back({Engine::FormatIsoTime(clock.UtcNow()), Engine::TypeName(typeid(exception)), exception.what()});
    }
    WriteHeldReports();
}

void LocalCrashReporting::WriteHeldReports() {
    if (!isCollecting) {
        return;
    }
    for (const Report& report : std::exchange(held, {})) {
        // The user id is read here, not when the exception was logged, so a report held from
        // before `SetUserId` still carries the id.
        file.Append({{"time", report.time}, {"user", userId}, {"type", report.type}, {"message", report.message}});
    }
}

} // namespace Tolva::Sdk
