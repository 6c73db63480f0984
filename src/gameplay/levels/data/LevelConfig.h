#pragma once

#include "gameplay/levels/data/LevelProviderType.h"

#include <functional>
#include <istream>
#include <memory>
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

/// One pool's text, a level to a line. It is read and split when it is first needed, a piece at a time, so that no
/// line longer than a level can be is ever held whole, and no file longer than a pool can be is read to its end.
class LevelAsset {
public:
    /// Opens the text; throws std::runtime_error when it cannot.
    using TextReader = std::function<std::unique_ptr<std::istream>()>;

    /// The longest line that is kept: no level of the largest board needs a tenth of it.
    static constexpr size_t LONGEST_LINE = 64 * 1024;
    /// How much of a text is read at most, and how many levels a pool holds at most.
    static constexpr size_t LONGEST_TEXT = 64 * 1024 * 1024;
    static constexpr size_t MOST_LEVELS = 100'000;

    /// `name` is the file, as the configs give it, by which errors let the player find the pool.
    LevelAsset(LevelProviderType type, std::string name, TextReader textAsset, RandomTail randomTail = {});

    LevelProviderType Type() const { return type; }
    const std::string& Name() const { return name; }
    /// Where the level at that index is, as errors name it: "levels/default/standard.jsonl, line 3".
    std::string Where(int index) const;
    std::unique_ptr<std::istream> TextAsset() const { return textAsset(); }
    /// Without the lines that are exactly empty; nothing for a line longer than LONGEST_LINE. Throws
    /// UnplayableLevelError when the text cannot be read, or is longer than LONGEST_TEXT or MOST_LEVELS lines.
    std::span<const std::optional<std::string>> TextLines() const;
    int RandomMoveToEndCount() const { return randomTail.moveToEndCount; }
    int RandomTakeLastLevelsCount() const;

private:
    void Split(std::istream& text, std::vector<std::optional<std::string>>& lines) const;

    LevelProviderType type;
    std::string name;
    TextReader textAsset;
    RandomTail randomTail;
    mutable std::optional<std::vector<std::optional<std::string>>> textLines;
};

/// A set of pools that remote configuration can select by its id.
struct LevelConfig {
    std::string id;
    std::vector<LevelAsset> configs;

    /// Throws std::out_of_range when the config has no such pool.
    const LevelAsset& GetLevelAsset(LevelProviderType type) const;
};

} // namespace Tolva::Gameplay
