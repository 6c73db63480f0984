/*
 * Checks the analytics SDK's dependencies in a coroutine and turns crash reporting on only when
 * they are available. Any other status is logged and ends the task normally, so the awaiting
 * caller sees no error.
 */
#include "analytics/trackers/FirebaseInit.h"

#include "core/logging/DevLog.h"
#include "sdk/analytics/IAnalyticsSdk.h"
#include "sdk/crashreporting/ICrashReporting.h"

#include <fmt/format.h>

#include <utility>

namespace Tolva::Analytics {

FirebaseInit::FirebaseInit(Sdk::IAnalyticsSdk& app, Sdk::ICrashReporting& crashReporting,
                           std::string deviceUniqueIdentifier)
    : app(app), crashReporting(crashReporting), deviceUniqueIdentifier(std::move(deviceUniqueIdentifier)) {}

Engine::Task<> FirebaseInit::Initialize() {
    auto checking = app.CheckAndFixDependencies();
    // The code after this point uses members, so the object has to live until the task ends.
    const Sdk::DependencyStatus status = co_await checking;
    if (status != Sdk::DependencyStatus::Available) {
        Core::DevLog::Error(fmt::format("Could not resolve all Firebase dependencies: {0}", Name(status)));
        co_return;
    }
    crashReporting.SetCollectionEnabled(true);
    crashReporting.SetUserId(deviceUniqueIdentifier);
    Core::DevLog::Info("Firebase initialized");
}

} // namespace Tolva::Analytics
