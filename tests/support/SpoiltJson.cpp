/*
 * Walks a JSON document depth first and, for each place it visits, adds one copy without the value
 * and one for each bad value. The walk follows the sound document, so no copy carries more than
 * one damage. The root itself is never replaced.
 */
#include "support/SpoiltJson.h"

#include <utility>

namespace Tolva::Tests {
namespace {

using Engine::Json;

void SpoilChildren(const Json& sound, const Json::json_pointer& parent, std::vector<SpoiltJson>& spoilt) {
    const Json& container = sound.at(parent);
    if (!container.is_structured()) {
        return;
    }
    for (const auto& child : container.items()) {
        // Addresses are compared because elements may be equal. Of five elements, 0 and 4 pass; a
        // lone element is both first and last.
        if (container.is_array() && &child.value() != &container.front() && &child.value() != &container.back()) {
            continue;
        }
        const Json::json_pointer place = parent / child.key();
        const std::string path = place.to_string();
        spoilt.push_back({path + " removed", sound.patch(Json::array({{{"op", "remove"}, {"path", path}}}))});
        for (const Json& value : BadJsonValues()) {
            spoilt.push_back({path + " = " + value.dump(), sound});
            spoilt.back().json.at(place) = value;
        }
        SpoilChildren(sound, place, spoilt);
    }
}

} // namespace

std::span<const Json> BadJsonValues() {
    // Static, because the returned span points into it.
    static const Json VALUES =
        Json::parse(R"([null, true, "<b {0 %s ../\u0000", [], {}, 0, -1, 2147483647, -2147483648, 1e300])");
    return VALUES.get_ref<const Json::array_t&>();
}

std::vector<SpoiltJson> SpoilEachValue(const Json& sound) {
    std::vector<SpoiltJson> spoilt;
    SpoilChildren(sound, Json::json_pointer(), spoilt);
    return spoilt;
}

} // namespace Tolva::Tests
