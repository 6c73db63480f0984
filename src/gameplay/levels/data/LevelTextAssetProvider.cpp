/*
 * Loads the level configs and picks the one that feeds a pool. LevelConfigs::Load reads the
 * description of every pool but leaves each text behind a reader that opens it later. The provider
 * then asks remote configuration for the config id on each request and turns to the fallback
 * config when the id or the pool is not found.
 */
#include "gameplay/levels/data/LevelTextAssetProvider.h"

#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "contracts/remoteconfig/Keys.h"
#include "core/logging/DevLog.h"
#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tolva::Gameplay {
namespace {

LevelAsset ReadPool(const Engine::Json& json, const Engine::AssetFiles& assets) {
    RandomTail tail;
    tail.moveToEndCount = json.value("randomMoveToEndCount", tail.moveToEndCount);
    tail.takeLastLevelsCount = json.value("randomTakeLastLevelsCount", tail.takeLastLevelsCount);
    // Any text other than "LevelsCount" counts as Value.
    if (json.value("takeCountType", "Value") == "LevelsCount") {
        tail.takeCountType = TakeCountType::LevelsCount;
    }
    const std::string path = json.at("textAsset").get<std::string>();
    // The reader keeps its own copies of assets and path, because it runs long after this function
    // has returned.
    return {ParseLevelProviderType(json.at("type").get<std::string>()), path,
            [assets, path] { return assets.Open(path); }, tail};
}

} // namespace

LevelConfigs LevelConfigs::Load(const Engine::AssetFiles& assets) {
    const Engine::Json json = assets.ReadJson("tunables/levels.json");
    LevelConfigs loaded{json.at("fallbackConfig").get<std::string>(), {}};
    for (const auto& [id, pools] : json.at("configs").items()) {
        LevelConfig& config = loaded.configs.emplace_back(LevelConfig{id, {}});
        for (const Engine::Json& pool : pools) {
            config.configs.push_back(ReadPool(pool, assets));
        }
    }
    return loaded;
}

// The configs member is declared before fallbackConfig, so Find already searches the moved set.
// fallbackConfig points into that vector, which must therefore not change afterwards. Only configs
// is moved from, so fallbackId is still readable here and in the message below.
LevelTextAssetProvider::LevelTextAssetProvider(LevelConfigs levelConfigs,
                                               const RemoteConfig::IRemoteConfigValues& remoteConfig)
    : configs(std::move(levelConfigs.configs)), fallbackConfig(Find(levelConfigs.fallbackId)),
      remoteConfig(remoteConfig) {
    if (fallbackConfig == nullptr) {
        throw std::invalid_argument("The fallback level config [" + levelConfigs.fallbackId + "] does not exist");
    }
}

const LevelAsset& LevelTextAssetProvider::GetLevelAsset(LevelProviderType type) const {
    const std::string id = remoteConfig.Item(RemoteConfig::Keys::LevelConfigId);
    const LevelConfig* config = Find(id);
    Core::DevLog::Info("GetLevelAsset:" + id);
    if (config == nullptr) {
        Core::DevLog::Error("Config with id [" + id + "] was not found");
        config = fallbackConfig;
    }
    try {
        // Throws when the chosen config lacks the pool. The fallback is then asked, and if it
        // lacks the pool too, its out_of_range reaches the caller.
        return config->GetLevelAsset(type);
    } catch (const std::out_of_range& error) {
        Core::DevLog::LogException(error);
        return fallbackConfig->GetLevelAsset(type);
    }
}

const LevelConfig* LevelTextAssetProvider::Find(const std::string& id) const {
    const auto found = std::ranges::find(configs, id, &LevelConfig::id);
    return found == configs.end() ? nullptr : &*found;
}

} // namespace Tolva::Gameplay
