#pragma once

#include <exception>
#include <string_view>

namespace Tolva::Sdk {

/// The crash-reporting service. Main thread only.
class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;

    /// Off at every launch. Reports made before it is switched on are held back until then.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    /// Records a caught exception as a non-fatal report.
    virtual void LogException(const std::exception& exception) = 0;
};

} // namespace Tolva::Sdk
