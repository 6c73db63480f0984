#include "engine/runtime/Json.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tolva::Engine {

Json ParseJson(std::string_view text) {
    // Copying and writing a value recurse, so depth is what could overflow the stack later on.
    static constexpr int MAX_DEPTH = 64;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) {
            throw std::runtime_error("the JSON is nested too deeply");
        }
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw std::runtime_error("malformed JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        throw std::runtime_error("a number in the JSON is out of range");
    }
}

std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int ToInt(const Json& json) {
    if (json.is_number()) {
        const auto number = json.get<double>();
        if (number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    throw std::runtime_error("expected a whole number of 32 bits");
}

void from_json(const Json& json, Color& color) {
    color = Color::Parse(json.get<std::string>());
}

} // namespace Tolva::Engine
