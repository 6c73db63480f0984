/*
 * Declares the service for sound effects, landings and a background clip, whose switch is saved in
 * the preferences and announced to subscribers such as the music.
 */
#pragma once

#include "contracts/core/IPreferences.h"
#include "contracts/device/ISoundService.h"
#include "device/audio/SoundSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Event.h"

namespace Tolva::Device {

class SoundService final : public ISoundService {
public:
    SoundService(Engine::IAudioDevice& audio, Core::IPreferences& preferences, SoundSettings settings);

    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool value) override;
    /// Raised whenever the switch is set.
    const Engine::Event<>& Switched() const { return switched; }

    void Play(Sound sound) override;
    void PlayItemDown(int index) override;
    void PlayBackground(const Engine::AudioClip& clip) override;

private:
    Engine::AudioSource source;
    Core::IPreferences& preferences;
    // Owned here, so the spans that the play methods take from it stay valid while they search.
    SoundSettings settings;
    bool isEnabled;
    Engine::Event<> switched;
};

} // namespace Tolva::Device
