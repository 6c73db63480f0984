/*
 * Serves levels from a text asset, one per line, and checks each before it is played. A call for
 * the asset, the count or a level asks for the live asset again, so two calls may see different
 * assets. GetLevelByIndex reads, converts and checks in turn; bad content ends in
 * UnplayableLevelError, a bad index in std::out_of_range. Subclasses adjust ids and the extra
 * column through virtual methods, and the special pools add a stored cursor.
 */
#include "gameplay/levels/providers/FixedLevelProviders.h"

#include "contracts/core/Constants.h"
#include "gameplay/levels/data/LevelJson.h"
#include "gameplay/levels/data/LevelTextAssetProvider.h"
#include "gameplay/levels/data/PlayableLevel.h"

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
    // Fetched once, so that the lines and the names in the errors belong to the same asset.
    const Gameplay::LevelAsset& asset = LevelAsset();
    const std::span<const std::optional<std::string>> lines = asset.TextLines();
    // Checked before the range, so that an empty pool counts as unplayable and not as a bad index.
    if (lines.empty()) {
        throw UnplayableLevelError(fmt::format("{} has no levels", asset.Name()));
    }
    if (index < 0 || index >= std::ssize(lines)) {
        // The message counts lines from 1, and the wider type keeps the + 1 from overflowing at
        // the largest int.
        throw std::out_of_range(fmt::format("{} has no line {}", asset.Name(), static_cast<long long>(index) + 1));
    }
    const auto unplayable = [&](std::string_view fault) {
        return UnplayableLevelError(fmt::format("{} cannot be played: {}", asset.Where(index), fault));
    };
    const std::optional<std::string>& text = lines[static_cast<size_t>(index)];
    if (!text) {
        throw unplayable(fmt::format("it is longer than any level, over {} bytes", Gameplay::LevelAsset::LONGEST_LINE));
    }
    std::optional<LevelSegmentedData> line;
    try {
        line = ReadLevelLine(*text);
    } catch (const std::runtime_error& error) {
        throw unplayable(error.what());
    }
    if (!line) {
        throw unplayable("it is null");
    }
    // GetLevelId is virtual: in the tutorial, index 0 becomes "tutorial_1".
    LevelData level = line->ConvertToLevelData(GetLevelId(index));
    if (const auto fault = FaultOf(level)) {
        throw unplayable("it has " + std::string(*fault));
    }
    // Reached only by a level without a fault. Tutorial levels 0 and 1 must offer a move without
    // the extra column.
    if (!OffersAMove(level, HasExtraColumn(index))) {
        throw unplayable("it offers no move");
    }
    return level;
}

std::string LevelProviderBase::GetLevelId(int index) {
    return levelIdPrefix + std::to_string(index);
}

TutorialLevelProvider::TutorialLevelProvider(const LevelTextAssetProvider& textAssetProvider)
    : LevelProviderBase(textAssetProvider, LevelProviderType::Tutorial, "tutorial_") {}

// The cursor's key contains the name of the provider type, which keeps the positions of different
// pools apart.
SpecialLevelProviderBase::SpecialLevelProviderBase(const LevelTextAssetProvider& textAssetProvider,
                                                   Core::IPrefsPersistence& persistence, LevelProviderType providerType,
                                                   std::string levelIdPrefix)
    : LevelProviderBase(textAssetProvider, providerType, std::move(levelIdPrefix)),
      cursor(persistence,
             fmt::format("{}.{}.current_index", Core::Constants::SPECIAL_GAME_TYPE_PREFIX, Name(providerType))) {}

} // namespace Tolva::Gameplay
