/*
 * Turns play, pause and mute into device calls on one remembered voice and a list of one-shots,
 * with voice 0 standing for nothing to act on.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

namespace Tolva::Engine {

AudioSource::~AudioSource() {
    Stop();
    for (const OneShot& oneShot : oneShots) {
        device.Stop(oneShot.voice);
    }
}

void AudioSource::SetClip(std::optional<AudioClip> value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::Play() {
    // The flag is cleared either way. A voice that has ended starts afresh, and a call while the
    // clip plays restarts it.
    if (std::exchange(paused, false) && device.IsAlive(voice)) {
        device.SetPaused(voice, false);
    } else if (clip) {
        Stop();
        voice = device.Play(*clip, Volume(), options.loop);
    }
}

void AudioSource::Pause() {
    paused = true;
    device.SetPaused(voice, true);
}

void AudioSource::Stop() {
    paused = false;
    device.Stop(std::exchange(voice, 0));
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volume) {
    // Forgets ended voices first, so the list does not grow with every shot.
    std::erase_if(oneShots, [this](const OneShot& earlier) { return !device.IsAlive(earlier.voice); });
    oneShots.push_back({device.Play(oneShot, Volume() * volume, false), volume});
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    device.SetVolume(voice, Volume());
    for (const OneShot& oneShot : oneShots) {
        // Each keeps its own factor, so 0.8 * 0.5 is 0.4 again after a mute.
        device.SetVolume(oneShot.voice, Volume() * oneShot.volume);
    }
}

} // namespace Tolva::Engine
