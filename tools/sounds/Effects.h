#pragma once

#include "sounds/Track.h"

#include <string>
#include <vector>

namespace Tolva::SoundMaker {

struct Effect {
    std::string name;
    Track track;
};

/// The game's sound effects and the notes of its landing scale, all at one peak level.
/// Their balance is set by the volumes in assets/tunables/sounds.json.
std::vector<Effect> MakeEffects();

} // namespace Tolva::SoundMaker
