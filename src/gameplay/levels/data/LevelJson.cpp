/*
 * Maps levels and saved games between JSON and structs. Each record has one Fields overload that
 * names its keys, and the Read and Write templates walk those overloads recursively, choosing a
 * branch by the type of the value. A field added to an overload is therefore both read and written
 * wherever that record is used in both directions. Pool lines go through ReadLevelLine, which also
 * bounds segment sizes; saved games go through ReadLevelState and WriteLevelState.
 */
#include "gameplay/levels/data/LevelJson.h"

#include "engine/runtime/Json.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace Tolva::Gameplay {
namespace {

using Engine::Json;

/// Far taller than any column. A segment is expanded ring by ring, so its size must not be left unbounded.
constexpr int LARGEST_SEGMENT = 1000;

// Each record lists its keys once, in the order written, for both the reader and the writer.

void Fields(Item& item, auto&& visit) {
    visit("colorId", item.colorId);
}

void Fields(Segment& segment, auto&& visit) {
    visit("colorId", segment.colorId);
    visit("size", segment.size);
}

void Fields(Column& column, auto&& visit) {
    visit("items", column.items);
    visit("maxItemsCount", column.maxItemsCount);
    visit("hiddenItemsCount", column.hiddenItemsCount);
}

void Fields(SegmentedColumn& column, auto&& visit) {
    visit("segments", column.segments);
    visit("maxSegmentsCount", column.maxSegmentsCount);
}

// The keys of a pool line. The LevelData inside a saved game spells its keys differently, so the
// two overloads are not interchangeable.
void Fields(LevelSegmentedData& level, auto&& visit) {
    visit("Flasks", level.columns);
    visit("FirstMovesHint", level.firstMovesHint);
    visit("DifficultyCategory", level.difficultyCategory);
    visit("LevelType", level.levelType);
    visit("Layout", level.layoutType);
}

void Fields(LevelData& level, auto&& visit) {
    visit("id", level.id);
    visit("columns", level.columns);
    visit("firstMovesHint", level.firstMovesHint);
    visit("difficultyCategory", level.difficultyCategory);
    visit("levelDisplayType", level.levelDisplayType);
    visit("layoutType", level.layoutType);
}

void Fields(LevelMemento& step, auto&& visit) {
    visit("FromIndex", step.fromIndex);
    visit("ToIndex", step.toIndex);
    visit("Count", step.count);
    visit("ColorId", step.colorId);
}

void Fields(LevelState& state, auto&& visit) {
    visit("InitialData", state.initialData);
    visit("Columns", state.columns);
    visit("UndoHistory", state.undoHistory);
}

// Matches the vectors. std::string has no emplace_back, and so does not count as a list.
template <typename T>
concept List = requires(T list) {
    list.emplace_back();
};

template <typename T>
concept Optional = requires(T value) {
    value.has_value();
};

void Expect(bool isRightType, const Json& json) {
    if (!isRightType) {
        throw std::runtime_error(std::string("A level holds an unexpected ") + json.type_name());
    }
}

template <typename T>
void Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        // An enum takes whatever number the text holds, even one that names no member; for the
        // display type, FaultOf makes that check.
        value = static_cast<T>(Engine::ToInt(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(json.is_string(), json);
        json.get_to(value);
    } else if constexpr (Optional<T>) {
        if (!json.is_null()) {
            // A null leaves the optional as it was, which is empty for a fresh one.
            Read(json, value.emplace());
        }
    } else if constexpr (List<T>) {
        // A null stands for an empty list: iterating over it runs no steps.
        Expect(json.is_array() || json.is_null(), json);
        for (const Json& element : json) {
            Read(element, value.emplace_back());
        }
    } else {
        Expect(json.is_object(), json);
        Fields(value, [&](const char* key, auto& field) {
            // A missing key leaves the field untouched, so the struct's own default remains.
            if (const auto member = json.find(key); member != json.end()) {
                Read(*member, field);
            }
        });
    }
}

// Takes its value by copy, so the nested parts can be moved out without harming the caller's
// state.
template <typename T>
Json Write(T value) {
    if constexpr (Optional<T>) {
        return value ? Write(std::move(*value)) : Json();
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (auto& element : value) {
            array.push_back(Write(std::move(element)));
        }
        return array;
    } else if constexpr (std::is_aggregate_v<T>) {
        Json object;
        Fields(value, [&](const char* key, auto& field) { object[key] = Write(std::move(field)); });
        return object;
    } else {
        // Numbers, enums and strings end up here and convert to Json directly.
        return value;
    }
}

} // namespace

std::optional<LevelSegmentedData> ReadLevelLine(std::string_view line) {
    std::optional<LevelSegmentedData> level;
    Read(Engine::ParseJson(line), level);
    if (level) {
        for (const SegmentedColumn& column : level->columns) {
            // Checked before the segments are expanded into rings: a size of 1000 passes and 1001
            // throws.
            if (std::ranges::any_of(column.segments, [](Segment run) { return run.size > LARGEST_SEGMENT; })) {
                throw std::runtime_error("A level holds a segment that no column could");
            }
        }
    }
    return level;
}

std::optional<LevelState> ReadLevelState(std::string_view text) {
    const Json json = Engine::ParseJson(text);
    std::optional<LevelState> state;
    // An object with "InitialData" missing or null gives nothing. A text that is not an object
    // still goes to Read, so that "[]" throws as a wrong type, while a bare null gives nothing.
    if (!json.is_object() || (json.contains("InitialData") && !json["InitialData"].is_null())) {
        Read(json, state);
    }
    return state;
}

std::string WriteLevelState(const LevelState& state) {
    return Engine::ToText(Write(state));
}

} // namespace Tolva::Gameplay
