#pragma once

#include <atomic>
#include <cstdint>

namespace Tolva::Engine {

/// Tells textures and meshes apart for good, which their addresses cannot: those are used again.
inline std::uint64_t NextResourceId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace Tolva::Engine
