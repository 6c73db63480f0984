#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

/// For the tests that have a short form in ./test and a long one in tools/soak.
namespace Tolva::Tests::Soak {

inline bool IsLong() {
    return std::getenv("TOLVA_SOAK") != nullptr;
}

inline int Amount(int shortForm, int longForm) {
    return IsLong() ? longForm : shortForm;
}

/// tools/soak adds up the figures of one name, and prints the sums.
inline void Report(std::string_view name, long long figure) {
    if (IsLong()) {
        fmt::print("figure: {} {}\n", figure, name);
        std::fflush(stdout);
    }
}

} // namespace Tolva::Tests::Soak
