#include "levels/Fingerprint.h"

#include "levels/Dice.h"

#include <map>

namespace Tolva::LevelMaker {

// A colour is known by where its rings lie, and a column by the colours in it. Each round describes the one in terms
// of the other, so the descriptions grow richer without ever using a colour's id or a column's place.
std::uint64_t Fingerprint(std::span<const Gameplay::Column> columns) {
    constexpr int ROUNDS = 6;

    std::map<int, std::uint64_t> colorTraits;
    std::uint64_t fingerprint = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        std::map<int, std::uint64_t> nextTraits;
        fingerprint = 0;
        for (const Gameplay::Column& column : columns) {
            auto columnTrait = Scramble(static_cast<std::uint64_t>(column.maxItemsCount));
            std::map<int, std::uint64_t> slotsOfColor;
            for (size_t slot = 0; slot < column.items.size(); ++slot) {
                const int colorId = column.items[slot].colorId;
                slotsOfColor[colorId] |= std::uint64_t{1} << slot;
                columnTrait = Scramble(columnTrait + colorTraits[colorId] + slotsOfColor[colorId]);
            }
            for (const auto& [colorId, slots] : slotsOfColor) {
                nextTraits[colorId] += Scramble(columnTrait + slots);
            }
            fingerprint += columnTrait;
        }
        colorTraits = std::move(nextTraits);
    }
    return fingerprint;
}

} // namespace Tolva::LevelMaker
