#include "engine/platform/Echo.h"

#include <algorithm>
#include <vector>

namespace Tolva::Engine {

std::string Echo(std::string_view input) {
    std::string echo;
    size_t characters = 0;
    for (const char byte : input) {
        const bool startsCharacter = (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
        if (startsCharacter && characters++ == LONGEST_ECHO) {
            return echo + "...";
        }
        echo += static_cast<unsigned char>(byte) < 0x20U || byte == '\x7F' ? '?' : byte;
    }
    return echo;
}

std::string EchoingArguments(std::string message, std::span<const char* const> arguments) {
    std::vector<std::string_view> quoted(arguments.begin(), arguments.end());
    for (const std::string_view argument : arguments) {
        // A value may come in the same argument as its flag, "--size=WxH", and be quoted alone.
        if (const size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            quoted.push_back(argument.substr(equals + 1));
        }
    }
    // The longest first, so that an argument that holds a shorter one is cut whole.
    std::ranges::sort(quoted, std::ranges::greater(), &std::string_view::size);
    for (const std::string_view argument : quoted) {
        const std::string echo = Echo(argument);
        if (argument.empty() || echo == argument) {
            continue;
        }
        for (size_t found = message.find(argument); found != std::string::npos;
             found = message.find(argument, found + echo.size())) {
            message.replace(found, argument.size(), echo);
        }
    }
    return message;
}

} // namespace Tolva::Engine
