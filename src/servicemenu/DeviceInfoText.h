#pragma once

#include <string>
#include <string_view>

/// Splits lines of "Name: value" into the two columns that testers paste into a spreadsheet.
namespace Tolva::ServiceMenu::DeviceInfoText {

/// Of each line, what stands before its first colon.
std::string Names(std::string_view text);
/// The text without every word that a colon and a blank follow.
std::string Values(const std::string& text);

} // namespace Tolva::ServiceMenu::DeviceInfoText
