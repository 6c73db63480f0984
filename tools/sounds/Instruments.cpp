/*
 * Synthesizes notes sample by sample, without any recordings. The struck and sustained instruments
 * are sums of fading sine waves made by Ring and differ only in their partials and fades, while
 * Bubble follows a gliding pitch and Swish filters noise. Each of them passes through Shaped at
 * the end, so that no sound starts or stops with a click.
 */
#include "sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <numbers>
#include <random>

namespace Tolva::SoundMaker {
namespace {

// How far a wave of one hertz turns in one sample; multiplied by a frequency it gives the step of
// the phase.
constexpr double RADIANS_PER_HERTZ = 2.0 * std::numbers::pi / SAMPLE_RATE;
/// Overtones above this only add harshness.
constexpr double HIGHEST_PARTIAL = 7000.0;

struct Partial {
    double ratio;
    double amplitude;
    double fading; ///< How many times it falls by a factor of e during the note.
};

/// Fades a sound in from silence and out to it.
Samples Shaped(Samples sound, double attackSeconds, double releaseSeconds) {
    const auto ramp = [](std::size_t step, std::size_t steps) {
        const float part = static_cast<float>(step) / static_cast<float>(steps);
        // An S-curve from 0 to 1 that is level at both ends, so the fade has no corners: a quarter
        // of the way gives 0.16, halfway 0.5.
        return part * part * (3.0f - 2.0f * part);
    };
    // Fades longer than the sound are cut to its length, which keeps the indexes below in range.
    const std::size_t attack = std::min(SampleCount(attackSeconds), sound.size());
    const std::size_t release = std::min(SampleCount(releaseSeconds), sound.size());
    for (std::size_t i = 0; i < attack; ++i) {
        sound[i] *= ramp(i, attack);
    }
    for (std::size_t i = 0; i < release; ++i) {
        // Counts back from the end, so the very last sample is multiplied by 0.
        sound[sound.size() - 1 - i] *= ramp(i, release);
    }
    return sound;
}

Samples Ring(Note note, double seconds, std::initializer_list<Partial> partials) {
    Samples sound(SampleCount(seconds));
    for (const Partial& partial : partials) {
        const double frequency = Frequency(note) * partial.ratio;
        // High notes lose their upper partials: ratio 9.2 stays at 440 Hz (4048) but is left out
        // at 880 Hz (8096).
        if (frequency > HIGHEST_PARTIAL) {
            continue;
        }
        // A point that spirals inwards: one multiplication a sample gives both the wave and its fading.
        const double shrink = std::exp(-partial.fading / static_cast<double>(sound.size()));
        const std::complex<double> turn = std::polar(shrink, frequency * RADIANS_PER_HERTZ);
        // Starts on the real axis, where the imaginary part is 0, so each partial begins as a sine
        // from silence.
        std::complex<double> point = partial.amplitude;
        for (float& sample : sound) {
            sample += static_cast<float>(point.imag());
            point *= turn;
        }
    }
    return sound;
}

} // namespace

double Frequency(Note note) {
    // Notes are semitones: twelve steps up double the frequency, and A4 itself gives 440.
    return 440.0 * std::exp2((note - A4) / 12.0);
}

Samples Marimba(Note note, double seconds) {
    return Shaped(Ring(note, seconds, {{1, 1.0, 5}, {2, 0.08, 9}, {4, 0.25, 18}, {9.2, 0.04, 50}}), 0.003, seconds / 4);
}

Samples Chime(Note note, double seconds) {
    // The partial at 1.003 lies so close to the first that the two beat against each other, about
    // three times a second at 1000 Hz, which makes the tone shimmer.
    return Shaped(Ring(note, seconds, {{1, 1.0, 5}, {1.003, 0.25, 4}, {2, 0.22, 8}, {3, 0.07, 13}, {4.1, 0.04, 24}}),
                  0.004, seconds / 4);
}

Samples Tine(Note note, double seconds) {
    return Shaped(Ring(note, seconds, {{1, 1.0, 4.5}, {2, 0.2, 8}, {3, 0.06, 14}, {5, 0.02, 40}}), 0.008, seconds / 3);
}

Samples Bass(Note note, double seconds) {
    return Shaped(Ring(note, seconds, {{1, 1.0, 2.5}, {2, 0.45, 3.5}, {3, 0.15, 6}, {4, 0.05, 9}}), 0.02, seconds / 3);
}

Samples Pad(Note note, double seconds) {
    // With a fading of 0 the partials hold their strength, and the long fades alone shape the
    // note: a third of it rises, half falls, and a sixth stays level.
    return Shaped(Ring(note, seconds, {{0.998, 0.35, 0}, {1.001, 0.65, 0}, {2.002, 0.12, 0}}), seconds / 3,
                  seconds / 2);
}

Samples Bubble(Note from, Note to, double seconds) {
    Samples sound(SampleCount(seconds));
    const double start = Frequency(from);
    const double end = Frequency(to);
    double phase = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double part = static_cast<double>(i) / static_cast<double>(sound.size());
        // The pitch rushes towards the end note: after a quarter of the sound only e^-3, about 5%,
        // of the way is left. Adding up the phase keeps the wave unbroken while the frequency
        // changes.
        phase += std::lerp(end, start, std::exp(-12.0 * part)) * RADIANS_PER_HERTZ;
        sound[i] = static_cast<float>((std::sin(phase) + 0.1 * std::sin(2.0 * phase)) * std::exp(-4.5 * part));
    }
    return Shaped(std::move(sound), 0.005, seconds / 3);
}

Samples Swish(Note from, Note to, double seconds) {
    constexpr double DAMPING = 0.3;
    Samples sound(SampleCount(seconds));
    std::minstd_rand noise; // NOLINT(cert-*): the same breath at every build.
    double low = 0.0;
    double band = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Noise through a resonant filter whose centre moves.
        const double part = static_cast<double>(i) / static_cast<double>(sound.size());
        const double tuning = std::lerp(Frequency(from), Frequency(to), part) * RADIANS_PER_HERTZ;
        // Maps the generator's whole numbers to the range from -1 to 1.
        const double input = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1.0;
        low += tuning * band;
        // Less damping makes the resonance sharper, so that the noise takes on more of a pitch.
        band += tuning * (input - low - DAMPING * band);
        sound[i] = static_cast<float>(low);
    }
    // The two fades fill the whole length, so the sound swells for 40% of it and dies away at
    // once.
    return Shaped(std::move(sound), seconds * 0.4, seconds * 0.6);
}

} // namespace Tolva::SoundMaker
