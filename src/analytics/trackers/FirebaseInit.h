#pragma once

#include "contracts/core/IServiceInitialize.h"

#include <string>

namespace Tolva::Sdk {
class IAnalyticsSdk;
class ICrashReporting;
} // namespace Tolva::Sdk

namespace Tolva::Analytics {

/// Starts the analytics SDK and, if that succeeds, its crash reporting.
class FirebaseInit final : public Core::IServiceInitialize {
public:
    FirebaseInit(Sdk::IAnalyticsSdk& app, Sdk::ICrashReporting& crashReporting, std::string deviceUniqueIdentifier);

    Engine::Task<> Initialize() override;

private:
    Sdk::IAnalyticsSdk& app;
    Sdk::ICrashReporting& crashReporting;
    std::string deviceUniqueIdentifier;
};

} // namespace Tolva::Analytics
