/*
 * Writes every effect and then the music as WAV files into the directory given, creating it if
 * needed. It exits with 2 for wrong usage and 1 for a failure.
 */
#include "sounds/Effects.h"
#include "sounds/Music.h"
#include "sounds/Wave.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace Tolva::SoundMaker;
    if (argc != 2) {
        fmt::print(stderr, "usage: tolva-make-sounds DIRECTORY\n");
        return 2;
    }
    try {
        const std::filesystem::path directory = argv[1];
        std::filesystem::create_directories(directory);
        // The first exception ends the run, and files already written stay in place.
        for (const Effect& effect : MakeEffects()) {
            WriteWave(effect.track, directory / (effect.name + ".wav"));
        }
        WriteWave(MakeMusic(), directory / "music.wav");
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolva-make-sounds: {}\n", error.what());
        return 1;
    }
    return 0;
}
