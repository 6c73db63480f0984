/*
 * Reads the level pools shipped beside the program into one map, so that tests can run over the
 * real levels. A pool of a type other than the one asked for is skipped before its lines are read.
 */
#pragma once

#include "engine/assets/AssetFiles.h"
#include "gameplay/levels/data/LevelJson.h"
#include "gameplay/levels/data/LevelTextAssetProvider.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tolva::Tests {

using Pool = std::vector<Gameplay::LevelData>;

/// Every pool that tunables/levels.json lists, under names such as "default/Standard".
inline std::map<std::string, Pool> ShippedPools(std::optional<Gameplay::LevelProviderType> only = {}) {
    std::map<std::string, Pool> pools;
    for (const Gameplay::LevelConfig& config :
         Gameplay::LevelConfigs::Load(Engine::AssetFiles::BesideProgram()).configs) {
        for (const Gameplay::LevelAsset& asset : config.configs) {
            if (only && asset.Type() != only) {
                continue;
            }
            const std::string name = fmt::format("{}/{}", config.id, Name(asset.Type()));
            Pool& pool = pools[name];
            for (const std::optional<std::string>& line : asset.TextLines()) {
                // The id takes the size before the push, so it counts from 0: "default/Standard
                // 0". A line without a value throws here, so it cannot quietly shorten the pool.
                pool.push_back(Gameplay::ReadLevelLine(line.value())
                                   .value()
                                   .ConvertToLevelData(fmt::format("{} {}", name, pool.size())));
            }
        }
    }
    return pools;
}

} // namespace Tolva::Tests
