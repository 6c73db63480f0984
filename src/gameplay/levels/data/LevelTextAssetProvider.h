#pragma once

#include "gameplay/levels/data/LevelConfig.h"

#include <string>
#include <vector>

namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::RemoteConfig {
class IRemoteConfigValues;
}

namespace Tolva::Gameplay {

/// Every set of levels that ships.
struct LevelConfigs {
    std::string fallbackId;
    std::vector<LevelConfig> configs;

    /// From tunables/levels.json. A pool's text is not read until it is needed.
    static LevelConfigs Load(const Engine::AssetFiles& assets);
};

/// Finds the text that feeds a pool right now: that of the config which the remote key "level_config_id" names, or
/// the fallback's when there is no such config or it lacks the pool.
class LevelTextAssetProvider {
public:
    /// Throws std::invalid_argument when the fallback is not among the configs.
    LevelTextAssetProvider(LevelConfigs levelConfigs, const RemoteConfig::IRemoteConfigValues& remoteConfig);
    LevelTextAssetProvider(const LevelTextAssetProvider&) = delete;
    LevelTextAssetProvider& operator=(const LevelTextAssetProvider&) = delete;

    const LevelAsset& GetLevelAsset(LevelProviderType type) const;

private:
    const LevelConfig* Find(const std::string& id) const;

    std::vector<LevelConfig> configs;
    const LevelConfig* fallbackConfig;
    const RemoteConfig::IRemoteConfigValues& remoteConfig;
};

} // namespace Tolva::Gameplay
