#include "engine/platform/Echo.h"

#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Tolva::Engine {
namespace {

/// Whether a whole character is a control of the C0 or the C1 set, or DEL: any may break the line or steer the
/// terminal.
bool IsControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character.front());
    return first < 0x20U || first == 0x7FU || (first == 0xC2U && static_cast<unsigned char>(character[1]) < 0xA0U);
}

} // namespace

std::string Echo(std::string_view input) {
    std::string echo;
    for (size_t characters = 0; !input.empty(); ++characters) {
        if (characters == LONGEST_ECHO) {
            return echo + "...";
        }
        const size_t length = Utf8::WholeLength(input);
        const std::string_view character = input.substr(0, length);
        // A byte of no character counts as one, so that no input is too strange to be cut short.
        echo += length == 0 || IsControl(character) ? "?" : character;
        input.remove_prefix(std::max<size_t>(length, 1));
    }
    return echo;
}

std::string EchoingArguments(std::string message, std::span<const char* const> arguments) {
    std::vector<std::string_view> quoted(arguments.begin(), arguments.end());
    // The directories that no flag names come from these, and an error may quote them as well.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        if (const char* value = std::getenv(name)) {
            quoted.emplace_back(value);
        }
    }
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
