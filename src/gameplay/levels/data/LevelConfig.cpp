/*
 * Turns a pool's text into a list of levels and finds a pool within a config. TextLines opens and
 * splits the text on its first successful call and returns the stored lines afterwards. Split
 * reads in pieces of LONGEST_LINE characters, so a line may begin in one piece and end in another.
 * The limits on text size and level count raise a runtime_error, which TextLines rethrows as
 * UnplayableLevelError with the pool's name.
 */
#include "gameplay/levels/data/LevelConfig.h"

#include "gameplay/levels/data/PlayableLevel.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tolva::Gameplay {

LevelAsset::LevelAsset(LevelProviderType type, std::string name, TextReader textAsset, RandomTail randomTail)
    : type(type), name(std::move(name)), textAsset(std::move(textAsset)), randomTail(randomTail) {}

std::string LevelAsset::Where(int index) const {
    return fmt::format("{}, line {}", name, static_cast<long long>(index) + 1);
}

std::span<const std::optional<std::string>> LevelAsset::TextLines() const {
    if (!textLines) {
        std::vector<std::optional<std::string>> lines;
        try {
            Split(*TextAsset(), lines);
        } catch (const std::runtime_error& error) {
            throw UnplayableLevelError(fmt::format("{} cannot be read: {}", name, error.what()));
        }
        // Stored after the split has succeeded, so a failed read leaves no partial list and the
        // next call tries again.
        textLines = std::move(lines);
    }
    return *textLines;
}

void LevelAsset::Split(std::istream& text, std::vector<std::optional<std::string>>& lines) const {
    // Holds the line gathered so far; nullopt means that it has grown too long and the rest of it
    // is being skipped.
    std::optional<std::string> line = std::string();
    const auto endLine = [&] {
        if (!line || !line->empty()) {
            if (lines.size() == MOST_LEVELS) {
                throw std::runtime_error(fmt::format("it holds more than {} levels", MOST_LEVELS));
            }
            // The fresh empty string also ends the skipping of an overlong line. "a\n\nb" gives
            // two entries, since an empty line is not kept.
            lines.push_back(std::exchange(line, std::string()));
        }
    };
    std::vector<char> piece(LONGEST_LINE);
    for (size_t read = 0; text;) {
        text.read(piece.data(), std::ssize(piece));
        const auto count = static_cast<size_t>(text.gcount());
        read += count;
        if (read > LONGEST_TEXT) {
            throw std::runtime_error(fmt::format("it is longer than {} MiB", LONGEST_TEXT / 1024 / 1024));
        }
        for (std::string_view rest(piece.data(), count); !rest.empty();) {
            const size_t end = std::min(rest.find('\n'), rest.size());
            // A line too long to be a level is skipped to its end, and kept as nothing.
            if (line && line->size() + end > LONGEST_LINE) {
                line.reset();
            }
            if (line) {
                line->append(rest.substr(0, end));
            }
            if (end < rest.size()) {
                endLine();
            }
            // Without a newline, end is already the size of rest, and end + 1 would step past it.
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    // Reaching the end sets eof and fail but not bad, so only a real read error is reported here.
    if (text.bad()) {
        throw std::runtime_error("it cannot be read to its end");
    }
    // The last line may lack a newline. After a final newline the line is empty and adds nothing.
    endLine();
}

int LevelAsset::RandomTakeLastLevelsCount() const {
    switch (randomTail.takeCountType) {
    case TakeCountType::Value:
        return randomTail.takeLastLevelsCount;
    case TakeCountType::LevelsCount:
        return static_cast<int>(TextLines().size());
    }
    throw std::out_of_range("takeCountType");
}

const LevelAsset& LevelConfig::GetLevelAsset(LevelProviderType type) const {
    const auto found = std::ranges::find(configs, type, &LevelAsset::Type);
    if (found == configs.end()) {
        throw std::out_of_range(fmt::format("LevelsConfigs for type [{}] not found", Name(type)));
    }
    return *found;
}

} // namespace Tolva::Gameplay
