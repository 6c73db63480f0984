#pragma once

#include "sounds/Track.h"

/// Every voice begins and ends in silence, so no way of combining them can click.
namespace Tolva::SoundMaker {

/// Semitones from middle C. The game's scale is C, D, E, G and A; the F is for the music's bass alone.
enum Note : int { // NOLINT(*-use-enum-class)
    // clang-format off
    F2 = -19, G2 = -17, A2 = -15,
    C3 = -12, D3 = -10, E3 = -8, G3 = -5, A3 = -3,
    C4 = 0,   D4 = 2,   E4 = 4,  G4 = 7,  A4 = 9,
    C5 = 12,  D5 = 14,  E5 = 16, G5 = 19, A5 = 21,
    C6 = 24,  D6 = 26,  E6 = 28, G6 = 31, A6 = 33,
    C7 = 36
    // clang-format on
};

double Frequency(Note note);

/// A wooden bar under a soft mallet.
Samples Marimba(Note note, double seconds);
/// A small, round bell.
Samples Chime(Note note, double seconds);
/// A mellow plucked tine, for melodies and chords.
Samples Tine(Note note, double seconds);
/// A deep pluck, with enough overtones to be heard from a phone.
Samples Bass(Note note, double seconds);
/// A held tone that swells and fades.
Samples Pad(Note note, double seconds);
/// A water drop that slides quickly from one note to settle on another.
Samples Bubble(Note from, Note to, double seconds);
/// A breath of air whose pitch moves evenly from one note to another.
Samples Swish(Note from, Note to, double seconds);

} // namespace Tolva::SoundMaker
