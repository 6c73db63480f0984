#pragma once

namespace Tolva::Engine {

/// Makes every thread allocate from one heap that grows by huge pages and keeps what is freed. Touching a picture's
/// worth of new small pages can take longer than a frame, above all in a virtual machine. Call it first in `main`.
/// Where the system has no huge pages, freed memory is still reused.
void PrepareHeap();

} // namespace Tolva::Engine
