#pragma once

#include "gameplay/levels/data/LevelProviderType.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tolva::Gameplay {

enum class TakeCountType { Value = 0, LevelsCount = 1 };

/// Which part of a pool its random twin plays again.
struct RandomTail {
    /// The pool's very last levels, just played, wait until the end of the first shuffled round.
    int moveToEndCount = 0;
    TakeCountType takeCountType = TakeCountType::Value;
    int takeLastLevelsCount = -1;
};

/// One pool's text, a level to a line. It is read and split when it is first needed.
class LevelAsset {
public:
    using TextReader = std::function<std::string()>;

    LevelAsset(LevelProviderType type, TextReader textAsset, RandomTail randomTail = {});

    LevelProviderType Type() const { return type; }
    std::string TextAsset() const { return textAsset(); }
    /// Without the lines that are exactly empty.
    std::span<const std::string> TextLines() const;
    int RandomMoveToEndCount() const { return randomTail.moveToEndCount; }
    int RandomTakeLastLevelsCount() const;

private:
    LevelProviderType type;
    TextReader textAsset;
    RandomTail randomTail;
    mutable std::optional<std::vector<std::string>> textLines;
};

/// A set of pools that remote configuration can select by its id.
struct LevelConfig {
    std::string id;
    std::vector<LevelAsset> configs;

    /// Throws std::out_of_range when the config has no such pool.
    const LevelAsset& GetLevelAsset(LevelProviderType type) const;
};

} // namespace Tolva::Gameplay
