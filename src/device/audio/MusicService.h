#pragma once

#include "contracts/core/IPreferences.h"
#include "contracts/device/IMusicService.h"
#include "device/audio/SoundSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Event.h"

namespace Tolva::Device {

class SoundService;

/// Loops the music from the moment it is made, if its switch is on.
/// No screen has that switch, so the music is also muted while the sound effects are off.
class MusicService final : public IMusicService {
public:
    MusicService(Engine::IAudioDevice& audio, Core::IPreferences& preferences, const SoundService& sounds,
                 const MusicSettings& settings);

    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool value) override;
    void Play(const std::optional<Engine::AudioClip>& clip) override;

private:
    void UpdatePlayback();

    Engine::AudioSource source;
    Core::IPreferences& preferences;
    bool isEnabled;
    Engine::Subscription soundSwitched;
};

} // namespace Tolva::Device
