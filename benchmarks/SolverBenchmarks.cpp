/*
 * Times the solver over the levels of all the pools beside the program, one full pass a round. The
 * boards are read and converted before the timed loop, so that only solving is measured.
 */
#include "engine/assets/AssetFiles.h"
#include "gameplay/levels/data/LevelJson.h"
#include "gameplay/levels/data/LevelTextAssetProvider.h"
#include "levels/Solver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Tolva::Benchmarks {
namespace {

void SolveEveryShippedLevel(benchmark::State& state) {
    std::vector<LevelMaker::Board> boards;
    for (const auto& config : Gameplay::LevelConfigs::Load(Engine::AssetFiles::BesideProgram()).configs) {
        for (const Gameplay::LevelAsset& pool : config.configs) {
            for (const std::optional<std::string>& line : pool.TextLines()) {
                // A line that is missing or cannot be read throws here, rather than quietly
                // shrinking the set that is timed.
                boards.emplace_back(Gameplay::ReadLevelLine(line.value()).value().ConvertToLevelData(""));
            }
        }
    }
    for ([[maybe_unused]] auto round : state) {
        for (const LevelMaker::Board& board : boards) {
            benchmark::DoNotOptimize(LevelMaker::Solve(board));
        }
    }
    state.counters["levels"] = static_cast<double>(boards.size());
}

BENCHMARK(SolveEveryShippedLevel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tolva::Benchmarks
