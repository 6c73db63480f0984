/*
 * Composes each effect by placing instrument notes on a Track at chosen times, gains and pans.
 * Every recipe ends in Finished, which adds the room, cuts the length and sets the common peak, so
 * gains inside a recipe only balance its notes against each other. MakeEffects collects the
 * results under the names they are known by.
 */
#include "sounds/Effects.h"

#include "sounds/Instruments.h"

#include <fmt/format.h>

#include <array>
#include <initializer_list>

namespace Tolva::SoundMaker {
namespace {

/// Leaves room for several effects and the music to sound at once.
constexpr float PEAK = 0.5f;
/// A note for each position of a column, from the bottom.
constexpr std::array LANDING_SCALE = {G4, A4, C5, D5, E5, G5, A5, C6};

using Instrument = Samples(Note, double);

/// Plays notes one after another, moving from left to right.
void AddRun(Track& track, Instrument& instrument, std::initializer_list<Note> notes, double start, double step,
            double ring, float gain = 1.0f) {
    float index = 0.0f;
    for (const Note note : notes) {
        // Each note sits in the middle of its share of the range from -0.3 to 0.3: four notes land
        // at -0.225, -0.075, 0.075 and 0.225. A single note is centred.
        const float pan = 0.6f * (index + 0.5f) / static_cast<float>(notes.size()) - 0.3f;
        track.Add(instrument(note, ring), start + step * index, gain, pan);
        index += 1.0f;
    }
}

Track Finished(Track track, double seconds, float room) {
    // Normalizing comes last because the room and the cut can both change the peak.
    track.AddRoom(seconds, room);
    track.EndAt(seconds);
    track.Normalize(PEAK);
    return track;
}

Track Lift() {
    Track track;
    track.Add(Bubble(G4, E5, 0.16), 0.0);
    return Finished(track, 0.2, 0.1f);
}

Track Landing(Note note) {
    Track track;
    track.Add(Marimba(note, 0.26), 0.0);
    track.Add(Bubble(G4, G3, 0.05), 0.0, 0.25f); // The knock of one ring on another.
    return Finished(track, 0.3, 0.15f);
}

Track Spin() {
    Track track;
    track.Add(Swish(G4, E6, 0.22), 0.0);
    return Finished(track, 0.26, 0.1f);
}

Track ColumnComplete() {
    Track track;
    // The last note starts at 0.18 and rings for 0.7, so it ends at 0.88, inside the 0.95 seconds
    // kept.
    AddRun(track, Chime, {E5, G5, C6, E6}, 0.0, 0.06, 0.7);
    track.Add(Marimba(C5, 0.4), 0.0, 0.5f);
    return Finished(track, 0.95, 0.35f);
}

Track LevelComplete() {
    Track track;
    AddRun(track, Marimba, {C5, D5, E5, G5, A5}, 0.0, 0.085, 0.45);
    // Steps of 0.015 are short enough for the three notes to be heard as one chord, together with
    // the low Tine. The last of them ends at 0.5 + 1.5 = 2.0, exactly where the effect does.
    AddRun(track, Chime, {E5, G5, C6}, 0.47, 0.015, 1.5, 0.6f);
    track.Add(Tine(C4, 1.5), 0.47, 0.6f);
    AddRun(track, Chime, {E6, G6, C7}, 0.72, 0.09, 0.7, 0.22f);
    return Finished(track, 2.0, 0.4f);
}

Track ExtraItemAdded() {
    Track track;
    track.Add(Bubble(C4, C5, 0.18), 0.0);
    AddRun(track, Chime, {G5, D6}, 0.08, 0.08, 0.45, 0.6f);
    return Finished(track, 0.6, 0.3f);
}

Track Tap() {
    Track track;
    track.Add(Bubble(C6, G5, 0.07), 0.0);
    return Finished(track, 0.09, 0.05f);
}

Track FlyingCoins() {
    Track track;
    AddRun(track, Chime, {G5, C6, A5, D6, C6, E6, D6, G6, E6, A6}, 0.0, 0.07, 0.25, 0.7f);
    // The run's tenth note starts at 0.63, so this one closes it just after, a little softer.
    track.Add(Chime(C7, 0.5), 0.72, 0.6f);
    return Finished(track, 1.25, 0.3f);
}

} // namespace

std::vector<Effect> MakeEffects() {
    std::vector<Effect> effects = {
        {"item_move_up", Lift()},
        {"item_move_down", Landing(E4)},
        {"column_complete", ColumnComplete()},
        {"level_complete", LevelComplete()},
        {"extra_item_added", ExtraItemAdded()},
        {"system_tap", Tap()},
        {"flying_coins", FlyingCoins()},
        {"item_spin", Spin()},
    };
    for (std::size_t position = 0; position < LANDING_SCALE.size(); ++position) {
        // The number in the name is the index into LANDING_SCALE, so landing_0 is the lowest
        // position and landing_7 the highest.
        effects.push_back({fmt::format("landing_{}", position), Landing(LANDING_SCALE[position])});
    }
    return effects;
}

} // namespace Tolva::SoundMaker
