#pragma once

#include <exception>
#include <string_view>

/// The game's log, under the ads category.
namespace Tolva::Ads::AdsDebug {

void Log(std::string_view text);
void LogError(std::string_view text);
void LogException(const std::exception& exception);

} // namespace Tolva::Ads::AdsDebug
