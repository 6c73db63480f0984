#pragma once

namespace Tolva::Engine {

struct HardwareFacts;

/// Fills in what the driver of the current GL context says of itself.
void DescribeGpu(HardwareFacts& facts);
/// Whether the current GL context draws on the processor.
bool IsSoftwareRasteriser();

} // namespace Tolva::Engine
