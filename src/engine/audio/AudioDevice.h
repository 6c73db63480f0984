#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <set>

namespace Tolva::Engine {

/// A WAV file, as `Assets::PathOf` gives it. The device reads it when it is first played.
struct AudioClip {
    std::filesystem::path file;

    bool operator==(const AudioClip&) const = default;
};

/// What makes the sound. The game plays through an AudioSource. Calls about a voice that has ended do nothing.
class IAudioDevice {
public:
    /// One playing of a clip. No voice is 0, and none is used twice.
    using Voice = long;

    virtual ~IAudioDevice() = default;

    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
    /// True until it has ended or been stopped, paused or not.
    virtual bool IsAlive(Voice voice) const = 0;
    /// Holds all sound while the app is in the background.
    virtual void SetSuspended(bool suspended) = 0;
};

/// Makes no sound, and remembers the latest voices for tests to look at. A voice that does not loop ends at once.
class SilentAudioDevice final : public IAudioDevice {
public:
    struct Played {
        Voice voice;
        AudioClip clip;
        float volume;
        bool loop;
        bool paused = false;
    };

    /// Oldest first.
    const std::deque<Played>& History() const { return history; }
    void ClearHistory() { history.clear(); }

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override { loops.erase(voice); }
    bool IsAlive(Voice voice) const override { return loops.contains(voice); }
    void SetSuspended(bool) override {}

private:
    std::deque<Played> history;
    std::set<Voice> loops;
    Voice lastVoice = 0;
};

/// The machine's sound card, or a silent device when it has none.
std::unique_ptr<IAudioDevice> OpenAudioDevice();

} // namespace Tolva::Engine
