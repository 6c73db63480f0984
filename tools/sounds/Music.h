#pragma once

#include "sounds/Track.h"

namespace Tolva::SoundMaker {

/// Sixteen slow bars that lead back into the first.
Track MakeMusic();

} // namespace Tolva::SoundMaker
