/*
 * Declares the crash reporter that queues reports until collection is allowed and then writes them
 * as lines of a file.
 */
#pragma once

#include "sdk/JsonLinesFile.h"
#include "sdk/crashreporting/ICrashReporting.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tolva::Engine {
class Clock;
}

namespace Tolva::Sdk {

/// Appends reports to crashes.jsonl.
class LocalCrashReporting final : public ICrashReporting {
public:
    LocalCrashReporting(const std::filesystem::path& dataDirectory, const Engine::Clock& clock,
                        Engine::WorkerPool& workers);

    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(std::string_view id) override { userId = id; }
    void LogException(const std::exception& exception) override;

private:
    struct Report {
        std::string time;
        std::string type;
        std::string message;
    };

    void WriteHeldReports();

    const Engine::Clock& clock;
    JsonLinesFile file;
    // Starts off, so exceptions logged before the first `SetCollectionEnabled(true)` wait in
    // `held`. Switching it off again discards nothing.
    bool isCollecting = false;
    std::string userId;
    std::vector<Report> held;
};

} // namespace Tolva::Sdk
