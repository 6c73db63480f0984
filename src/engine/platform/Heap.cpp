#include "engine/platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace Tolva::Engine {

void PrepareHeap() {
#ifdef __GLIBC__
    static constexpr int HUGE_PAGE = 2 << 20;
    static constexpr int RESERVED = 128 << 20; // Addresses only: a page counts once it has been touched.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * RESERVED);
    // The advice stays with the addresses after the block has gone.
    if (void* block = std::aligned_alloc(HUGE_PAGE, RESERVED)) {
        madvise(block, RESERVED, MADV_HUGEPAGE);
        std::free(block);
    }
#endif
}

} // namespace Tolva::Engine
