/*
 * Takes the crash reporting calls and drops them; no exception or user id is kept.
 */
#pragma once

#include "sdk/crashreporting/ICrashReporting.h"

namespace Tolva::App {

class PendingCrashReporting final : public Sdk::ICrashReporting {
public:
    void SetCollectionEnabled(bool) override {}
    void SetUserId(std::string_view) override {}
    void LogException(const std::exception&) override {}
};

} // namespace Tolva::App
