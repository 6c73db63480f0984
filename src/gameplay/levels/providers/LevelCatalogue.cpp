/*
 * Builds the level pools and ties them together. The fixed pools all read from one shared text
 * asset provider, and each random pool wraps a fixed one, whose levels it replays in shuffled
 * order.
 */
#include "gameplay/levels/providers/LevelCatalogue.h"

#include "contracts/core/Constants.h"

#include <utility>

namespace Tolva::Gameplay {

using namespace Core::Constants;

// Members are built in the order the header declares them, whatever the order written here. The
// random pools keep references to persistence and seeds, so both must outlive the catalogue.
LevelCatalogue::LevelCatalogue(LevelConfigs configs, const RemoteConfig::IRemoteConfigValues& remoteConfig,
                               Core::IPrefsPersistence& persistence, Engine::SeedSource& seeds)
    : textAssetProvider(std::move(configs), remoteConfig),
      standard(textAssetProvider, LevelProviderType::Standard, LEVEL_PROVIDER_DEFAULT_PREFIX),
      tutorial(textAssetProvider),
      question(textAssetProvider, persistence, LevelProviderType::Question, LEVEL_PROVIDER_QUESTION_PREFIX),
      specialCustom(textAssetProvider, persistence, LevelProviderType::SpecialCustom,
                    LEVEL_PROVIDER_SPECIAL_CUSTOM_PREFIX),
      specialHorizontal(textAssetProvider, persistence, LevelProviderType::SpecialHorizontal,
                        LEVEL_PROVIDER_SPECIAL_HORIZONTAL_PREFIX),
      random(standard, persistence, seeds, ""),
      randomQuestion(question, persistence, seeds, LEVEL_PROVIDER_QUESTION_PREFIX),
      specialRandomCustom(specialCustom, persistence, seeds, LEVEL_PROVIDER_SPECIAL_CUSTOM_PREFIX),
      specialRandomHorizontal(specialHorizontal, persistence, seeds, LEVEL_PROVIDER_SPECIAL_HORIZONTAL_PREFIX) {}

} // namespace Tolva::Gameplay
