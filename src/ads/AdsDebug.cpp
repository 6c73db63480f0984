/*
 * Forwards ad messages and exceptions to the shared developer log, fixing the category so that
 * callers pass only the content.
 */
#include "ads/AdsDebug.h"

#include "core/logging/DevLog.h"

namespace Tolva::Ads::AdsDebug {

void Log(std::string_view text) {
    Core::DevLog::Info(Core::LogCategory::Ads, text);
}

void LogError(std::string_view text) {
    Core::DevLog::Error(Core::LogCategory::Ads, text);
}

void LogException(const std::exception& exception) {
    Core::DevLog::LogException(Core::LogCategory::Ads, exception);
}

} // namespace Tolva::Ads::AdsDebug
