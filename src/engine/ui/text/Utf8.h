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

/// How many bytes the character that the text starts with takes: 0 when they make none, as a stray continuation byte, a
/// character cut short, too long a form of one, a surrogate or a code point past U+10FFFF do not.
constexpr std::size_t WholeLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80U) {
        return 1;
    }
    // The lead byte gives the length; the range of the second byte rules out what would be no character.
    std::size_t length = 4;
    unsigned char low = 0x80U;
    unsigned char high = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        low = lead == 0xE0U ? 0xA0U : low;
        high = lead == 0xEDU ? 0x9FU : high;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        low = lead == 0xF0U ? 0x90U : low;
        high = lead == 0xF4U ? 0x8FU : high;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i, low = 0x80U, high = 0xBFU) {
        if (const auto byte = static_cast<unsigned char>(text[i]); byte < low || byte > high) {
            return 0;
        }
    }
    return length;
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
