#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Tolva::SoundMaker {

inline constexpr int SAMPLE_RATE = 44100;

/// One channel of sound, with full scale at 1.
using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);

/// A stereo recording that grows as sounds are laid on it.
struct Track {
    /// `pan` runs from -1, left, to 1, right.
    void Add(std::span<const float> sound, double atSeconds, float gain = 1.0f, float pan = 0.0f);
    /// Adds the echoes of a room that take about `seconds` to die away, and lengthens the track by that much.
    void AddRoom(double seconds, float amount);
    /// Cuts the track to a length, fading its last third to silence.
    void EndAt(double seconds);
    /// Cuts the track to a length and lays what rang on past it over the start, so that it repeats without a seam.
    void LoopAt(double seconds);
    /// Scales the track so that its largest sample is `peak`.
    void Normalize(float peak);

    Samples left;
    Samples right;
};

} // namespace Tolva::SoundMaker
