#include "engine/render/frame/Damage.h"

#include <algorithm>
#include <vector>

namespace Tolva::Engine {
namespace {

/// Adds whatever `others` lacks to the damage, and returns the rest in its order.
std::vector<Footprint> KeepShared(std::span<const Footprint> these, std::span<const Footprint> others,
                                  PixelBox& damage) {
    std::vector<std::uint64_t> digests(others.size());
    std::ranges::transform(others, digests.begin(), &Footprint::digest);
    std::ranges::sort(digests);

    std::vector<Footprint> shared;
    for (const Footprint& footprint : these) {
        if (std::ranges::binary_search(digests, footprint.digest)) {
            shared.push_back(footprint);
        } else {
            damage.Include(footprint.box);
        }
    }
    return shared;
}

void TrimEqualEnds(std::span<const Footprint>& a, std::span<const Footprint>& b) {
    while (!a.empty() && !b.empty() && a.front().digest == b.front().digest) {
        a = a.subspan(1);
        b = b.subspan(1);
    }
    while (!a.empty() && !b.empty() && a.back().digest == b.back().digest) {
        a = a.first(a.size() - 1);
        b = b.first(b.size() - 1);
    }
}

} // namespace

PixelBox FindDamage(std::span<const Footprint> before, std::span<const Footprint> after) {
    PixelBox damage;
    TrimEqualEnds(before, after);
    const std::vector<Footprint> sharedBefore = KeepShared(before, after, damage);
    const std::vector<Footprint> sharedAfter = KeepShared(after, before, damage);

    // What both pictures hold still counts where it has changed places, or is drawn a different number of times.
    before = sharedBefore;
    after = sharedAfter;
    TrimEqualEnds(before, after);
    for (const std::span<const Footprint> moved : {before, after}) {
        for (const Footprint& footprint : moved) {
            damage.Include(footprint.box);
        }
    }
    return damage;
}

} // namespace Tolva::Engine
