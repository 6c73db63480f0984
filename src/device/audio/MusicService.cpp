/*
 * Keeps one looping source in step with two switches: the music's own, with the presence of a
 * clip, picks play or pause, while that of the sound effects only mutes.
 */
#include "device/audio/MusicService.h"

#include "device/audio/SoundService.h"

namespace Tolva::Device {

MusicService::MusicService(Engine::IAudioDevice& audio, Core::IPreferences& preferences, const SoundService& sounds,
                           const MusicSettings& settings)
    : source(audio, {.volume = settings.volume, .loop = true}), preferences(preferences),
      isEnabled(preferences.IsMusicEnabled()) {
    const auto followSound = [this, &sounds] { source.SetMuted(!sounds.IsEnabled()); };
    // Called once by hand, because the event is raised only when the switch is set later.
    followSound();
    soundSwitched = sounds.Switched().Subscribe(followSound);
    source.SetClip(settings.audioClip);
    UpdatePlayback();
}

void MusicService::SetIsEnabled(bool value) {
    isEnabled = value;
    preferences.SetIsMusicEnabled(value);
    UpdatePlayback();
}

void MusicService::Play(const std::optional<Engine::AudioClip>& clip) {
    // Asking again for the current clip leaves playback untouched. Changing to no clip pauses.
    if (source.Clip() != clip) {
        source.SetClip(clip);
        UpdatePlayback();
    }
}

void MusicService::UpdatePlayback() {
    if (isEnabled && source.Clip()) {
        source.Play();
    } else {
        source.Pause();
    }
}

} // namespace Tolva::Device
