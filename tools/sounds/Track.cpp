/*
 * Mixes single-channel sounds into a stereo track, then gives the whole mix its echoes, its end or
 * loop, and its level. Each of those steps works on what has been laid down so far, so a sound
 * added after AddRoom gets no echoes. Both channels are kept equally long, because Normalize walks
 * them with one index.
 */
#include "sounds/Track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Tolva::SoundMaker {
namespace {

/// Lengths in samples, with no common factor, so that the echoes of the walls never fall into step.
constexpr std::array<std::size_t, 4> LEFT_WALLS = {1327, 1709, 2063, 2477};
constexpr std::array<std::size_t, 4> RIGHT_WALLS = {1439, 1619, 2161, 2357};
constexpr std::array<std::size_t, 3> SCATTERERS = {149, 383, 601};

/// Smears every attack into many small echoes, without changing its colour.
void Scatter(Samples& sound, std::size_t delay) {
    constexpr float GAIN = 0.6f;
    Samples line(delay);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Holds what was stored `delay` samples ago, or silence at first. A lone 1 comes out as
        // -0.6, then 0.64, then 0.384, one delay apart.
        float& stored = line[i % delay];
        const float input = sound[i] + GAIN * stored;
        sound[i] = stored - GAIN * input;
        stored = input;
    }
}

void Reverberate(Samples& channel, std::span<const std::size_t> walls, double seconds, float amount) {
    constexpr float BRIGHTNESS = 0.45f;
    // A copy, so that no wall echoes what the walls before it have added to `channel`.
    Samples scattered = channel;
    for (const std::size_t delay : SCATTERERS) {
        Scatter(scattered, delay);
    }
    for (const std::size_t delay : walls) {
        // 60 dB down after `seconds`.
        const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / SAMPLE_RATE / seconds));
        Samples line(delay);
        float softened = 0.0f;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            float& stored = line[i % delay];
            // Takes more treble than bass from each round trip. It never amplifies, so a
            // `feedback` below 1 makes the echoes die: 1327 samples over 2.4 seconds gives about
            // 0.917.
            softened += BRIGHTNESS * (stored - softened);
            channel[i] += softened * amount / static_cast<float>(walls.size());
            stored = scattered[i] + softened * feedback;
        }
    }
}

} // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

void Track::Add(std::span<const float> sound, double atSeconds, float gain, float pan) {
    const std::size_t start = SampleCount(atSeconds);
    left.resize(std::max(left.size(), start + sound.size()));
    right.resize(left.size());
    // Maps the pan onto a quarter circle, which keeps the combined power constant: at the centre
    // each side gets about 0.707 of `gain`.
    const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    const float leftGain = gain * std::cos(angle);
    const float rightGain = gain * std::sin(angle);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        left[start + i] += sound[i] * leftGain;
        right[start + i] += sound[i] * rightGain;
    }
}

void Track::AddRoom(double seconds, float amount) {
    left.resize(left.size() + SampleCount(seconds));
    right.resize(left.size());
    Reverberate(left, LEFT_WALLS, seconds, amount);
    Reverberate(right, RIGHT_WALLS, seconds, amount);
}

void Track::EndAt(double seconds) {
    const std::size_t length = SampleCount(seconds);
    const std::size_t fade = length / 3;
    for (Samples* channel : {&left, &right}) {
        channel->resize(length);
        for (std::size_t i = 0; i < fade; ++i) {
            // Counts back from the end, so the last sample is multiplied by 0. Below three samples
            // `fade` is 0 and the loop is skipped.
            const float part = static_cast<float>(i) / static_cast<float>(fade);
            (*channel)[length - 1 - i] *= part * part * (3.0f - 2.0f * part);
        }
    }
}

void Track::LoopAt(double seconds) {
    const std::size_t length = SampleCount(seconds);
    for (Samples* channel : {&left, &right}) {
        // A tail longer than the loop wraps repeatedly: with a length of 4, samples 5 and 9 both
        // land on 1. The length must not be 0.
        for (std::size_t i = length; i < channel->size(); ++i) {
            (*channel)[i % length] += (*channel)[i];
        }
        channel->resize(length);
    }
}

void Track::Normalize(float peak) {
    float largest = 0.0f;
    for (std::size_t i = 0; i < left.size(); ++i) {
        largest = std::max({largest, std::abs(left[i]), std::abs(right[i])});
    }
    // One factor for both channels keeps their balance. A silent track is left as it is, since
    // there is no peak to divide by.
    for (std::size_t i = 0; largest > 0.0f && i < left.size(); ++i) {
        left[i] *= peak / largest;
        right[i] *= peak / largest;
    }
}

} // namespace Tolva::SoundMaker
