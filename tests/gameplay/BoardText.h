#pragma once

#include "gameplay/rules/ColumnModelFactory.h"
#include "gameplay/rules/LevelHistory.h"
#include "gameplay/rules/LevelModel.h"

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

// Boards written as text: columns apart by spaces, each bottom ring first, A for colour 0, and "-" when empty.

namespace Tolva::Tests {

inline Gameplay::LevelData LevelOf(const std::string& text, int capacity = 4,
                                   Gameplay::LevelDisplayType displayType = Gameplay::LevelDisplayType::Default) {
    Gameplay::LevelData level{.id = "test", .levelDisplayType = displayType};
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        Gameplay::Column& column = level.columns.emplace_back(Gameplay::Column::Empty(capacity));
        for (const char letter : word == "-" ? "" : word) {
            column.items.push_back({letter - 'A'});
        }
    }
    return level;
}

/// Hidden rings are in lower case.
inline std::string TextOf(const Gameplay::ILevelModel& level) {
    std::string text;
    for (const Gameplay::IColumnModel* model : level.Columns()) {
        const Gameplay::Column column = model->State();
        text += text.empty() ? "" : " ";
        text += column.items.empty() ? "-" : "";
        for (int slot = 0; const Gameplay::Item& item : column.items) {
            text += static_cast<char>((slot++ < column.hiddenItemsCount ? 'a' : 'A') + item.colorId);
        }
    }
    return text;
}

inline const Gameplay::ColumnModelFactory COLUMN_MODELS;

/// With an extra column when it is given a cap.
inline std::unique_ptr<Gameplay::LevelModel> ModelOf(const Gameplay::LevelData& level, int extraCap = 0) {
    return std::make_unique<Gameplay::LevelModel>(level, std::make_unique<Gameplay::LevelHistory>(), extraCap > 0,
                                                  extraCap, COLUMN_MODELS);
}

/// The level as it stands, resumed by a game that no longer offers the extra column.
inline std::unique_ptr<Gameplay::LevelModel> ResumedWithoutTheBooster(const Gameplay::ILevelModel& level) {
    const Gameplay::LevelState state = level.State();
    return std::make_unique<Gameplay::LevelModel>(state, std::make_unique<Gameplay::LevelHistory>(state.undoHistory),
                                                  false, level.ExtraMaxItemsCount(), COLUMN_MODELS);
}

inline void Tap(const Gameplay::ILevelModel& level, std::initializer_list<int> columns) {
    for (const int index : columns) {
        level.Columns()[static_cast<size_t>(index)]->Touch();
    }
}

} // namespace Tolva::Tests
