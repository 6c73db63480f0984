/*
 * Holds the pools by value beside the provider they read, so that a single object owns everything
 * the pools share.
 */
#pragma once

#include "gameplay/levels/data/LevelTextAssetProvider.h"
#include "gameplay/levels/providers/FixedLevelProviders.h"
#include "gameplay/levels/providers/RandomLevelProviders.h"

namespace Tolva::Gameplay {

/// The nine pools, one for each LevelProviderType.
struct LevelCatalogue {
    LevelCatalogue(LevelConfigs configs, const RemoteConfig::IRemoteConfigValues& remoteConfig,
                   Core::IPrefsPersistence& persistence, Engine::SeedSource& seeds);

    // Declared first because the fixed pools are constructed from it.
    LevelTextAssetProvider textAssetProvider;

    BasicLevelProvider standard;
    TutorialLevelProvider tutorial;
    BasicSpecialLevelProvider question;
    BasicSpecialLevelProvider specialCustom;
    BasicSpecialLevelProvider specialHorizontal;

    // These keep references to the fixed pools above, so they must be declared after them.
    BasicRandomLevelProvider random;
    BasicRandomLevelProvider randomQuestion;
    BasicSpecialRandomLevelProvider specialRandomCustom;
    BasicSpecialRandomLevelProvider specialRandomHorizontal;
};

} // namespace Tolva::Gameplay
