/*
 * Sorts the frame times once, then reads the median, the tail and the count of late frames from
 * their order.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace Tolva::Benchmarks {

inline void ReportFrameTimes(benchmark::State& state, std::vector<double> milliseconds) {
    static constexpr double FRAME_AT_60_HZ = 16.7;
    std::ranges::sort(milliseconds);
    const std::size_t count = milliseconds.size();
    state.counters["median_ms"] = milliseconds.at(count / 2);
    // Of 400 times this is index 396; of 60 it is 59, the worst.
    state.counters["p99_ms"] = milliseconds.at(count * 99 / 100);
    state.counters["worst_ms"] = milliseconds.back();
    state.counters["late"] =
        static_cast<double>(milliseconds.end() - std::ranges::lower_bound(milliseconds, FRAME_AT_60_HZ));
}

} // namespace Tolva::Benchmarks
