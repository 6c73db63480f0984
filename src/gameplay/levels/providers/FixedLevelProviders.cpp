#include "gameplay/levels/providers/FixedLevelProviders.h"

#include "contracts/core/Constants.h"
#include "gameplay/levels/data/LevelJson.h"
#include "gameplay/levels/data/LevelTextAssetProvider.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Tolva::Gameplay {

LevelProviderBase::LevelProviderBase(const LevelTextAssetProvider& textAssetProvider, LevelProviderType providerType,
                                     std::string levelIdPrefix)
    : textAssetProvider(textAssetProvider), providerType(providerType), levelIdPrefix(std::move(levelIdPrefix)) {
    UpdateLevelAsset();
}

const LevelAsset& LevelProviderBase::LevelAsset() {
    UpdateLevelAsset();
    return *levelAsset;
}

void LevelProviderBase::UpdateLevelAsset() {
    levelAsset = &textAssetProvider.GetLevelAsset(providerType);
}

int LevelProviderBase::LevelsCount() {
    return static_cast<int>(LevelAsset().TextLines().size());
}

LevelData LevelProviderBase::GetLevelByIndex(int index) {
    const std::span<const std::string> lines = LevelAsset().TextLines();
    if (index < 0 || index >= std::ssize(lines)) {
        throw std::out_of_range(fmt::format("The pool {} has no level {}", Name(providerType), index));
    }
    const std::optional<LevelSegmentedData> level = ReadLevelLine(lines[static_cast<size_t>(index)]);
    if (!level) {
        throw std::runtime_error(fmt::format("Line {} of the pool {} is null", index + 1, Name(providerType)));
    }
    return level->ConvertToLevelData(GetLevelId(index));
}

std::string LevelProviderBase::GetLevelId(int index) {
    return levelIdPrefix + std::to_string(index);
}

TutorialLevelProvider::TutorialLevelProvider(const LevelTextAssetProvider& textAssetProvider)
    : LevelProviderBase(textAssetProvider, LevelProviderType::Tutorial, "tutorial_") {}

SpecialLevelProviderBase::SpecialLevelProviderBase(const LevelTextAssetProvider& textAssetProvider,
                                                   Core::IPrefsPersistence& persistence, LevelProviderType providerType,
                                                   std::string levelIdPrefix)
    : LevelProviderBase(textAssetProvider, providerType, std::move(levelIdPrefix)),
      cursor(persistence,
             fmt::format("{}.{}.current_index", Core::Constants::SPECIAL_GAME_TYPE_PREFIX, Name(providerType))) {}

} // namespace Tolva::Gameplay
