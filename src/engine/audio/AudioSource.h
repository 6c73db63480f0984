#pragma once

#include "engine/audio/AudioDevice.h"

#include <optional>
#include <vector>

namespace Tolva::Engine {

/// Plays one clip of its own, and any number of one-shots over it. All stop when it is destroyed.
class AudioSource {
public:
    struct Options {
        float volume = 1.0f;
        bool loop = false; ///< Applies to its own clip, never to one-shots.
    };

    AudioSource(IAudioDevice& device, Options options) : device(device), options(options) {}
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    const std::optional<AudioClip>& Clip() const { return clip; }
    /// Stops the previous clip.
    void SetClip(std::optional<AudioClip> value);

    /// Resumes the clip if it is paused, else starts it from its beginning. Does nothing without a clip.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return !paused && device.IsAlive(voice); }

    void PlayOneShot(const AudioClip& oneShot, float volume = 1.0f);

    /// A muted source plays on, unheard.
    void SetMuted(bool value);

private:
    struct OneShot {
        IAudioDevice::Voice voice;
        float volume;
    };

    float Volume() const { return muted ? 0.0f : options.volume; }

    IAudioDevice& device;
    Options options;
    std::optional<AudioClip> clip;
    IAudioDevice::Voice voice = 0;
    std::vector<OneShot> oneShots;
    bool paused = false;
    bool muted = false;
};

} // namespace Tolva::Engine
