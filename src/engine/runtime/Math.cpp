/*
 * Builds rotations, parses and blends colours, and tests and intersects rectangles, all without
 * shared state.
 */
#include "engine/runtime/Math.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Tolva::Engine {

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
           glm::angleAxis(angles.z, glm::vec3(0.0f, 0.0f, 1.0f));
}

Color Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((hasAlpha || text.size() == 7) && text.front() == '#') {
        std::uint32_t value = 0;
        const char* end = text.data() + text.size();
        // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and
        // is refused. Eight digits at most always fit in 32 bits.
        if (std::from_chars(text.data() + 1, end, value, 16).ptr == end) {
            // The last byte is alpha: "#FF000080" gives Hex(0xFF0000, 128 / 255).
            return hasAlpha ? Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255.0f) : Hex(value);
        }
    }
    throw std::invalid_argument("not a colour: " + std::string(text));
}

Color Lerp(Color from, Color to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), glm::mix(from.a, to.a, t)};
}

bool Rect::Contains(glm::vec2 point) const {
    // The left and bottom edges count as inside and the right and top do not, so neighbours do not
    // both claim a shared edge.
    return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThan(point, Max()));
}

Rect Rect::Intersect(const Rect& other) const {
    const glm::vec2 min = glm::max(Min(), other.Min());
    // The outer max stops the size from going negative: spans 0 to 2 and 5 to 6 give 5 to 5.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

} // namespace Tolva::Engine
