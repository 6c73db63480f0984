#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>

namespace Tolva::Engine {

inline constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};
inline constexpr glm::quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};

/// Turns about z, then x, then y, by angles in degrees.
glm::quat FromEuler(glm::vec3 degrees);

/// An sRGB colour with straight alpha, each channel from 0 to 1. White unless said otherwise.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument for anything else.
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

/// An upright rectangle; `position` is its bottom left corner.
struct Rect {
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};

    static Rect FromCorners(glm::vec2 min, glm::vec2 max) { return {min, max - min}; }

    glm::vec2 Min() const { return position; }
    glm::vec2 Max() const { return position + size; }
    glm::vec2 Center() const { return position + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0.0f || size.y <= 0.0f; }
    bool Contains(glm::vec2 point) const;
    /// What both cover; empty when they do not overlap.
    Rect Intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace Tolva::Engine
