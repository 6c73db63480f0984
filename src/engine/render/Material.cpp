/*
 * Looks properties up by name, from the front of an unsorted list.
 */
#include "engine/render/Material.h"

namespace Tolva::Engine {

glm::vec4 Material::GetVector(std::string_view name, glm::vec4 fallback) const {
    for (const auto& [key, value] : properties) {
        if (key == name) {
            return value;
        }
    }
    return fallback;
}

// Overwrites an existing entry, so that a name set here repeatedly keeps one entry and `GetVector`
// finds the latest value.
void Material::SetVector(std::string_view name, glm::vec4 newValue) {
    for (auto& [key, value] : properties) {
        if (key == name) {
            value = newValue;
            return;
        }
    }
    properties.emplace_back(name, newValue);
}

} // namespace Tolva::Engine
