#pragma once

#include "engine/runtime/Math.h"

namespace Tolva::Engine {

/// Left or top, the middle, right or bottom.
enum class Align { Start, Center, End };

/// How far along its free space something so aligned lies.
constexpr float Fraction(Align align) {
    return static_cast<float>(align) * 0.5f;
}

struct TextStyle {
    /// Canvas units to the em. The text is drawn smaller when it would not fit its rectangle.
    float size = 48;
    Color color{};
    /// In ems; 0 for none.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Color linkColor{};
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    bool wraps = false;
    /// Whether `<u>` and `<link=id>` are tags.
    bool isRich = false;

    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Aligned(Align value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
    constexpr TextStyle Rich() const { return With(&TextStyle::isRich, true); }

private:
    template <typename T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle copy = *this;
        copy.*field = value;
        return copy;
    }
};

} // namespace Tolva::Engine
