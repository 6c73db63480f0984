#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Tolva::Engine::Utf8 {

constexpr bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

constexpr std::size_t Length(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

/// Where the character after the one at `offset` starts; the text's end when there is none.
constexpr std::size_t Next(std::string_view text, std::size_t offset) {
    do {
        ++offset;
    } while (offset < text.size() && !StartsCharacter(text[offset]));
    return std::min(offset, text.size());
}

/// Where the character before `offset` starts; 0 when there is none.
constexpr std::size_t Previous(std::string_view text, std::size_t offset) {
    while (offset > 0) {
        --offset;
        if (StartsCharacter(text[offset])) {
            break;
        }
    }
    return offset;
}

/// The first `count` characters, or all when there are fewer.
constexpr std::string_view Prefix(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i]) && count-- == 0) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace Tolva::Engine::Utf8
