/*
 * Measures the sound files that the build made: that they are free of jumps and even in level,
 * that landing sounds have the right pitch, and that a busy moment leaves headroom. ReadWave turns
 * a file into samples, and Peak, Roughness and Strength each reduce samples to one number to
 * compare.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "sounds/Instruments.h"
#include "sounds/Track.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

namespace Tolva::Tests {
namespace {

using namespace SoundMaker;

/// Reads back a file that the build made.
Track ReadWave(const std::string& name) {
    // After the header come frames of four bytes, a 16-bit left sample and then a right one, low
    // byte first.
    constexpr std::size_t HEADER_SIZE = 44;
    const std::string bytes = Engine::AssetFiles::BesideProgram().Read(name);
    const auto sampleAt = [&](std::size_t at) {
        // The bytes are made unsigned first, or a low byte above 127 would spill its sign into the
        // high one. FF 7F gives 32767, which is 1.0.
        const auto bits = static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8U;
        return static_cast<float>(static_cast<std::int16_t>(bits)) / 32767.0f;
    };
    Track track;
    for (std::size_t at = HEADER_SIZE; at < bytes.size(); at += 4) {
        track.left.push_back(sampleAt(at));
        track.right.push_back(sampleAt(at + 2));
    }
    return track;
}

// The larger of the lowest and the highest sample's distance from zero. There must be at least one
// sample.
float Peak(const Samples& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

/// The largest fourth difference: next to nothing for soft tones, and three times the height of any step.
float Roughness(Samples samples) {
    // Each pass replaces the samples by their differences and drops the last. A step of height h
    // becomes h, then h -h, then h -2h h, then h -3h 3h -h, hence the factor of three.
    for (int order = 0; order < 4; ++order) {
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            samples[i] = samples[i + 1] - samples[i];
        }
        samples.pop_back();
    }
    return Peak(samples);
}

// Correlates the samples with a wave of the note's frequency, whatever its phase. The sum grows
// with length, so only results from the same samples can be compared.
double Strength(const Samples& samples, Note note) {
    const double step = 2.0 * std::numbers::pi * Frequency(note) / SAMPLE_RATE;
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += std::polar(1.0, step * static_cast<double>(i)) * static_cast<double>(samples[i]);
    }
    return std::abs(sum);
}

TEST(Sounds, NeverClickOrClip) {
    const auto names = Engine::AssetFiles::BesideProgram().List("sounds");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Track track = ReadWave("sounds/" + name);
        for (Samples heard : {track.left, track.right}) {
            // The music runs into its own beginning; an effect comes out of silence and returns to it.
            const Samples around = name == "music.wav" ? Samples(heard.begin(), heard.begin() + 8) : Samples(8);
            // Eight samples are enough for a fourth difference, which spans five, to see a jump at
            // the seam.
            heard.insert(heard.end(), around.begin(), around.end());
            if (name != "music.wav") {
                heard.insert(heard.begin(), around.begin(), around.end());
            }
            EXPECT_NEAR(Peak(heard), 0.45f, 0.06f) << name;
            // The spin is a breath of noise.
            const bool isNoise = name == "item_spin.wav";
            // As a step counts three times, 0.02 allows a jump of less than 0.007.
            EXPECT_LT(Roughness(heard), isNoise ? 0.05f : 0.02f) << name;
        }
    }
}

TEST(Sounds, ClimbThePentatonicScaleAsRingsLand) {
    const Note scale[] = {G4, A4, C5, D5, E5, G5, A5, C6};
    for (std::size_t position = 0; position < std::size(scale); ++position) {
        const Samples landing = ReadWave(fmt::format("sounds/landing_{}.wav", position)).left;
        const Note note = scale[position];
        // Comparing with both neighboring notes catches a sound that is off by a single one.
        EXPECT_GT(Strength(landing, note), 3 * Strength(landing, static_cast<Note>(note - 1))) << position;
        EXPECT_GT(Strength(landing, note), 3 * Strength(landing, static_cast<Note>(note + 1))) << position;
    }
}

TEST(Sounds, LeaveHeadroomInTheBusiestMomentOfPlay) {
    const auto assets = Engine::AssetFiles::BesideProgram();
    const Engine::Json sounds = assets.ReadJson("tunables/sounds.json");
    Track mix;
    const auto play = [&](const Engine::Json& entry, double at) {
        // Panned hard left, a sound is added at its full level.
        mix.Add(ReadWave(entry["AudioClip"]).left, at, entry["Volume"], -1.0f);
    };
    // The rings start at 0, 0.04 and so on up to 0.2, just when the three sounds below set in, so
    // that they overlap.
    for (std::size_t ring = 0; ring < 6; ++ring) {
        play(sounds["moveItemDownAudio"][ring], 0.04 * static_cast<double>(ring));
    }
    for (const Engine::Json& entry : sounds["allSounds"]) {
        const std::string id = entry["SoundId"];
        if (id == "ColumnComplete" || id == "LevelComplete" || id == "ItemSpin") {
            play(entry, 0.2);
        }
    }
    const Engine::Json music = assets.ReadJson("tunables/music.json");
    // The peaks are added as if they met at the same instant, which bounds the sum wherever the
    // music happens to be.
    const float loudest = Peak(mix.left) + Peak(ReadWave(music["AudioClip"]).left) * music["Volume"].get<float>();
    EXPECT_LT(loudest, 0.9f);
}

} // namespace
} // namespace Tolva::Tests
