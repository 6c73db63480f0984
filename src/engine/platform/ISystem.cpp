#include "engine/platform/ISystem.h"

#include <cctype>

namespace Tolva::Engine {

std::string SchemeOf(std::string_view url) {
    std::string scheme;
    for (const unsigned char letter : url) {
        if (letter == ':') {
            return scheme;
        }
        const bool mayFollow = std::isdigit(letter) != 0 || letter == '+' || letter == '-' || letter == '.';
        if (std::isalpha(letter) == 0 && (scheme.empty() || !mayFollow)) {
            break;
        }
        scheme += static_cast<char>(std::tolower(letter));
    }
    return {};
}

} // namespace Tolva::Engine
