/*
 * Plays effects and a background clip through one source. Effects are found in the settings by
 * sound id, or by index for landings, and play as one-shots at their own volume. The switch mutes
 * the source and keeps new effects from starting.
 */
#include "device/audio/SoundService.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tolva::Device {

SoundService::SoundService(Engine::IAudioDevice& audio, Core::IPreferences& preferences, SoundSettings settings)
    : source(audio, {}), preferences(preferences), settings(std::move(settings)),
      isEnabled(preferences.IsSoundEnabled()) {
    source.SetMuted(!isEnabled);
}

void SoundService::SetIsEnabled(bool value) {
    isEnabled = value;
    preferences.SetIsSoundEnabled(value);
    source.SetMuted(!value);
    // Raised last, so that a subscriber that asks IsEnabled, as MusicService does, gets the new
    // value.
    switched.Raise();
}

void SoundService::Play(Sound sound) {
    if (!isEnabled) {
        return;
    }
    const auto sounds = settings.AllSounds();
    const auto found = std::ranges::find(sounds, sound, &SoundClipData::soundId);
    if (found == sounds.end()) {
        throw std::logic_error("the sound settings have no clip for sound " + std::to_string(static_cast<int>(sound)));
    }
    source.PlayOneShot(found->audioClip, found->volume);
}

void SoundService::PlayItemDown(int index) {
    const auto landings = settings.MoveItemDownAudio();
    // With three landings, index 2 plays the last one and index 3 plays nothing, whereas Play
    // throws for a sound without a clip.
    if (isEnabled && index >= 0 && index < std::ssize(landings)) {
        source.PlayOneShot(landings[index].audioClip, landings[index].volume);
    }
}

void SoundService::PlayBackground(const Engine::AudioClip& clip) {
    if (source.Clip() == clip) {
        return;
    }
    source.SetClip(clip);
    if (isEnabled) {
        source.Play();
    }
}

} // namespace Tolva::Device
