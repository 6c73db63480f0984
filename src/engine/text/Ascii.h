#pragma once

#include <string>
#include <string_view>

/// For names and keywords, which mean the same in every locale.
namespace Tolva::Engine::Ascii {

/// The part of the text without the white space around it.
constexpr std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

constexpr bool IsLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

constexpr bool IsLetterOrDigit(char letter) {
    return IsLetter(letter) || (letter >= '0' && letter <= '9');
}

inline std::string LowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return text;
}

} // namespace Tolva::Engine::Ascii
