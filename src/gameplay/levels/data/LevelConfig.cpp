#include "gameplay/levels/data/LevelConfig.h"

#include "gameplay/levels/data/PlayableLevel.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tolva::Gameplay {

LevelAsset::LevelAsset(LevelProviderType type, TextReader textAsset, RandomTail randomTail)
    : type(type), textAsset(std::move(textAsset)), randomTail(randomTail) {}

std::span<const std::string> LevelAsset::TextLines() const {
    if (!textLines) {
        std::string text;
        try {
            text = TextAsset();
        } catch (const std::runtime_error& error) {
            throw UnplayableLevelError(fmt::format("the pool {} cannot be read: {}", Name(type), error.what()));
        }
        textLines.emplace();
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            if (end > start) {
                textLines->push_back(text.substr(start, end - start));
            }
            start = end + 1;
        }
    }
    return *textLines;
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
