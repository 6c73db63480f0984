#pragma once

namespace Tolva::Engine::Gl {

class Painter;

inline constexpr int WARM_UP_STEPS = 6;

/// Paints a scrap that nobody sees, in one of the ways in which scenes are usually drawn, the commonest first.
/// A driver compiles on the first draw with each mix of program and state, so linking the programs would not do.
void WarmUp(Painter& painter, int step);

} // namespace Tolva::Engine::Gl
