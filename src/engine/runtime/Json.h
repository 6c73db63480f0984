#pragma once

#include "engine/runtime/JsonFwd.h"
#include "engine/runtime/Math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Tolva::Engine {

/// Parses any text, however hostile. Throws std::runtime_error when it is malformed or nested over 64 levels deep.
Json ParseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced, so it never throws.
std::string ToText(const Json& json);

/// The value as an int. Throws std::runtime_error for anything but a whole number in range; `get<int>` would truncate.
int ToInt(const Json& json);

/// A colour is written "#RRGGBB" or "#RRGGBBAA".
void from_json(const Json& json, Color& color);

} // namespace Tolva::Engine

/// A vector is written as an array of its components.
template <glm::length_t LENGTH, typename T, glm::qualifier QUALIFIER>
struct nlohmann::adl_serializer<glm::vec<LENGTH, T, QUALIFIER>> {
    static void from_json(const Tolva::Engine::Json& json, glm::vec<LENGTH, T, QUALIFIER>& vector) {
        for (glm::length_t i = 0; i < LENGTH; ++i) {
            json.at(static_cast<std::size_t>(i)).get_to(vector[i]);
        }
    }
};
