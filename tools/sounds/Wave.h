#pragma once

#include "sounds/Track.h"

#include <filesystem>

namespace Tolva::SoundMaker {

/// Writes a 16-bit stereo WAV file. Throws std::runtime_error for a track that would clip or a file that fails.
void WriteWave(const Track& track, const std::filesystem::path& file);

} // namespace Tolva::SoundMaker
