#pragma once

#include <compare>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace Tolva::Core {

enum class LogLevel : std::int32_t { All = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Off = 5 };

/// The area of the game that a message comes from. Equal texts are the same category.
class LogCategory {
public:
    static const LogCategory Default;
    static const LogCategory Ads;
    static const LogCategory Analytics;
    static const LogCategory Orvane;
    static const LogCategory Content;
    static const LogCategory RemoteConfig;

    explicit LogCategory(std::string category) : category(std::move(category)) {}

    const std::string& Category() const { return category; }
    auto operator<=>(const LogCategory&) const = default;

private:
    std::string category;
};

class ILogger {
public:
    virtual ~ILogger() = default;

    /// The level from which the logger writes.
    virtual Core::LogLevel LogLevel() const = 0;
    virtual void Log(Core::LogLevel level, const LogCategory& category, std::string_view message) = 0;
    virtual void LogException(const LogCategory& category, const std::exception_ptr& exception) = 0;
};

} // namespace Tolva::Core
