#pragma once

#include "engine/runtime/Json.h"

#include <span>
#include <string>
#include <vector>

namespace Tolva::Tests {

/// Values of every type, at and beyond the ends of their ranges.
std::span<const Engine::Json> BadJsonValues();

struct SpoiltJson {
    std::string damage;
    Engine::Json json;
};

/// Copies of a document, each with one of its inner values removed or replaced by a bad one.
/// Of an array's elements, only the first and the last are touched.
std::vector<SpoiltJson> SpoilEachValue(const Engine::Json& sound);

} // namespace Tolva::Tests
