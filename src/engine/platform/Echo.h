#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tolva::Engine {

/// How much of a text that the player gave, on the command line or in the settings, an error may quote.
inline constexpr size_t LONGEST_ECHO = 80;

/// The text as an error quotes it: on one line, each control character and each byte of no character as '?', and cut
/// after LONGEST_ECHO characters, with "..." for the rest. A message of one line stays readable however long or strange
/// the input was.
std::string Echo(std::string_view input);

/// The message, with each of the arguments that it quotes as Echo gives it, and each of the variables that name the
/// player's directories. For any error of a launch, which may quote a flag's value, a path or a link that it was given.
std::string EchoingArguments(std::string message, std::span<const char* const> arguments);

} // namespace Tolva::Engine
