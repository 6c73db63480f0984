/*
 * Builds a looping stereo piece from a table of chords and melody notes. MakeMusic walks the table
 * bar by bar, laying accompaniment and melody on one Track at a running start time, so voices can
 * ring on into later bars. Room, loop and level are applied to the whole mix once the last bar is
 * in.
 */
#include "sounds/Music.h"

#include "sounds/Instruments.h"

#include <array>
#include <vector>

namespace Tolva::SoundMaker {
namespace {

// In seconds, so a bar lasts 3 and the sixteen bars 48.
constexpr double BEAT = 0.75;
constexpr double BAR = 4 * BEAT;
constexpr float PEAK = 0.5f;

struct Chord {
    Note bass;
    std::array<Note, 4> tones;
};

constexpr Chord C_MAJOR{C3, {G3, C4, E4, G4}};
constexpr Chord C_OVER_E{E3, {G3, C4, D4, G4}};
constexpr Chord A_MINOR{A2, {A3, C4, E4, G4}};
constexpr Chord F_MAJOR{F2, {A3, C4, E4, A4}};
constexpr Chord D_SUSPENDED{D3, {A3, C4, D4, G4}};
constexpr Chord G_SUSPENDED{G2, {G3, C4, D4, A4}};

struct MelodyNote {
    double beat;
    Note note;
};

struct Bar {
    Chord chord;
    std::vector<MelodyNote> melody;
};

std::vector<Bar> Score() {
    return {
        {C_MAJOR, {{0, E5}, {1.5, G5}, {2, E5}, {3, D5}}},
        {A_MINOR, {{0, C5}, {2, A4}}},
        {F_MAJOR, {{0, A4}, {1, C5}, {2, E5}}},
        {G_SUSPENDED, {{0, D5}}},

        {C_MAJOR, {{0, E5}, {1.5, G5}, {2, A5}, {3, G5}}},
        {A_MINOR, {{0, E5}, {2, C5}, {3, D5}}},
        {F_MAJOR, {{0, E5}, {1.5, C5}, {2, A4}}},
        {G_SUSPENDED, {{0, D5}, {3, G4}}},

        {F_MAJOR, {{0, C5}, {1, A5}, {2.5, G5}, {3, E5}}},
        {C_OVER_E, {{0, G5}, {2, E5}}},
        {D_SUSPENDED, {{0, D5}, {1, E5}, {2, D5}, {3, C5}}},
        {G_SUSPENDED, {{0, D5}}},

        {F_MAJOR, {{1, A4}, {2, C5}, {3, E5}}},
        {A_MINOR, {{0, E5}, {1.5, D5}, {2, C5}}},
        {D_SUSPENDED, {{0, A4}, {2, C5}}},
        {G_SUSPENDED, {{0, D5}}},
    };
}

void AddAccompaniment(Track& track, const Chord& chord, double start) {
    struct Pluck {
        double beat;
        std::size_t tone;
        float gain;
    };
    // The second value picks one of the chord's four tones: C_MAJOR gives G3, C4, E4, G4 and C4
    // again.
    constexpr Pluck PATTERN[] = {{0.5, 0, 0.26f}, {1, 1, 0.3f}, {1.5, 2, 0.24f}, {2.5, 3, 0.26f}, {3.5, 1, 0.2f}};

    track.Add(Bass(chord.bass, 2.4 * BEAT), start, 0.42f);
    track.Add(Bass(chord.bass, 2 * BEAT), start + 2 * BEAT, 0.24f);
    for (const Pluck& pluck : PATTERN) {
        // Tone 0 sits at -0.45, left of centre, and tone 3 at 0.3, right of it.
        const float pan = 0.25f * static_cast<float>(pluck.tone) - 0.45f;
        track.Add(Tine(chord.tones.at(pluck.tone), 2 * BEAT), start + pluck.beat * BEAT, pluck.gain, pan);
    }
    // At 3.9 seconds each, the pads overlap the next bar's by 0.9.
    track.Add(Pad(chord.tones[0], 1.3 * BAR), start, 0.1f, -0.6f);
    track.Add(Pad(chord.tones[2], 1.3 * BAR), start, 0.08f, 0.6f);
}

} // namespace

Track MakeMusic() {
    Track track;
    double start = 0.0;
    for (const Bar& bar : Score()) {
        AddAccompaniment(track, bar.chord, start);
        for (const auto& [beat, note] : bar.melody) {
            track.Add(Tine(note, 3.5 * BEAT), start + beat * BEAT, beat == 0 ? 0.42f : 0.34f, 0.15f);
        }
        start += BAR;
    }
    // The echoes must exist before LoopAt can fold them over the start, and folding can raise the
    // peaks, so the level is set last.
    track.AddRoom(2.4, 0.45f);
    track.LoopAt(start);
    track.Normalize(PEAK);
    return track;
}

} // namespace Tolva::SoundMaker
