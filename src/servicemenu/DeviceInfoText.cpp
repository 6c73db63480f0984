/*
 * Separates names from values in lines of text, one by a character scan and the other by a
 * pattern.
 */
#include "servicemenu/DeviceInfoText.h"

#include <regex>

namespace Tolva::ServiceMenu::DeviceInfoText {

std::string Names(std::string_view text) {
    std::string names;
    bool isInValue = false;
    for (const char letter : text) {
        // A line break ends the value and is itself kept. In "a: b:c" the second colon is still
        // part of the value, which leaves "a".
        isInValue = letter != '\n' && (isInValue || letter == ':');
        if (!isInValue) {
            names += letter;
        }
    }
    return names;
}

std::string Values(const std::string& text) {
    return std::regex_replace(text, std::regex(R"([A-Za-z0-9]+:\s)"), "");
}

} // namespace Tolva::ServiceMenu::DeviceInfoText
