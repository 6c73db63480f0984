#pragma once

#include "gameplay/board/layout/GameFieldLayoutSettings.h"

#include <vector>

namespace Tolva::Gameplay {

/// Where the columns of one level stand. A layout refers to its settings, which must outlive it.
class IGameFieldLayout {
public:
    virtual ~IGameFieldLayout() = default;

    /// In the world. Throws std::out_of_range for a column that has no place.
    virtual glm::vec3 PositionForColumn(int index) const = 0;
};

/// Columns at authored places.
class CustomGameFieldLayout final : public IGameFieldLayout {
public:
    explicit CustomGameFieldLayout(const CustomGameFieldLayoutSettings& settings) : settings(settings) {}

    glm::vec3 PositionForColumn(int index) const override;

private:
    const CustomGameFieldLayoutSettings& settings;
};

/// Centred rows, the first farthest from the player. Rows are filled in turn, but the last two are balanced.
class HorizontalGameFieldLayout final : public IGameFieldLayout {
public:
    HorizontalGameFieldLayout(const HorizontalGameFieldLayoutSettings& settings, int columnCount, bool isTablet);

    glm::vec3 PositionForColumn(int index) const override;

private:
    struct Place {
        int slot;
        int row;
    };

    void GeneratePositions();

    const HorizontalGameFieldLayoutSettings& settings;
    glm::vec3 centerOffset;
    int columnCount;
    int rowCount = HorizontalGameFieldLayoutSettings::DEFAULT_ROW_COUNT;
    int maxItemsInRow = HorizontalGameFieldLayoutSettings::MAX_ITEMS_IN_ROW;
    std::vector<Place> itemPositions;
    std::vector<int> itemsInRow; // The planned size of each row, by which it is centred.
};

} // namespace Tolva::Gameplay
