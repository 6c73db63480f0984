#include "gameplay/ShippedPools.h"
#include "gameplay/levels/data/LevelConfig.h"
#include "gameplay/levels/data/PlayableLevel.h"

#include <benchmark/benchmark.h>

#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace Tolva::Benchmarks {
namespace {

/// Reads a text in memory without a copy of it.
class TextView final : public std::streambuf {
public:
    explicit TextView(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
};

/// The check that each level passes as it is read, that a first move can be made, here without an extra column, which
/// would answer at once.
void CheckEveryShippedLevelForAFirstMove(benchmark::State& state) {
    std::vector<Gameplay::LevelData> levels;
    for (const auto& [name, pool] : Tests::ShippedPools()) {
        levels.insert(levels.end(), pool.begin(), pool.end());
    }
    for ([[maybe_unused]] auto round : state) {
        for (const Gameplay::LevelData& level : levels) {
            benchmark::DoNotOptimize(Gameplay::OffersAMove(level, false));
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
}

/// A pool whose first line holds a million columns, 57 MB, and which is read up to its second.
void ReadAPoolPastALineOfAMillionColumns(benchmark::State& state) {
    const std::string column = R"({"segments":[{"colorId":1,"size":4}],"maxSegmentsCount":4},)";
    std::string text = "{\"Flasks\":[";
    for (int count = 0; count < 1'000'000; ++count) {
        text += column;
    }
    text += "]}\n{}\n";
    for ([[maybe_unused]] auto round : state) {
        TextView view(text);
        const Gameplay::LevelAsset pool(Gameplay::LevelProviderType::Standard, "standard.jsonl",
                                        [&] { return std::make_unique<std::istream>(&view); });
        benchmark::DoNotOptimize(pool.TextLines().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(CheckEveryShippedLevelForAFirstMove)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAPoolPastALineOfAMillionColumns)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tolva::Benchmarks
