/*
 * Plays clips through SDL_mixer, or just records them when no device can be opened.
 * OpenAudioDevice chooses between the two and passes the opened audio on to the mixer device,
 * whose destructor closes it. Both devices count voices up from 1. The mixer device notes in
 * channels which voice last used each one, and calls about a voice go through ChannelOf, which
 * turns away those that have ended.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/runtime/ErrorLog.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Tolva::Engine {

IAudioDevice::Voice SilentAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    static constexpr std::size_t HISTORY_LENGTH = 256;
    history.push_back({++lastVoice, clip, volume, loop});
    // The 257th voice pushes out the first. A loop pushed out still counts as alive, since loops
    // is kept apart.
    if (history.size() > HISTORY_LENGTH) {
        history.pop_front();
    }
    if (loop) {
        loops.insert(lastVoice);
    }
    return lastVoice;
}

void SilentAudioDevice::SetVolume(Voice voice, float volume) {
    if (const auto played = std::ranges::find(history, voice, &Played::voice); played != history.end()) {
        played->volume = volume;
    }
}

void SilentAudioDevice::SetPaused(Voice voice, bool paused) {
    if (const auto played = std::ranges::find(history, voice, &Played::voice); played != history.end()) {
        played->paused = paused;
    }
}

namespace {

/// Takes over an open mixer. One looping clip at a time, the music, is read from its file as it plays; the others are
/// kept in memory.
class MixerAudioDevice final : public IAudioDevice {
public:
    MixerAudioDevice() { Mix_AllocateChannels(CHANNEL_COUNT); }
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    ~MixerAudioDevice() override {
        // Chunks and music must be freed while the mixer is open; left to the members' own
        // destructors, that would come after Mix_CloseAudio.
        chunks.clear();
        stream.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        // A loop takes the stream if it can. If that is taken, or the file does not open as music,
        // it falls back to a mixer channel like any other clip. With all 32 busy,
        // Mix_GroupAvailable gives -1 and the caller gets voice 0.
        const int channel = loop && OpenStream(clip) ? STREAM : Mix_GroupAvailable(-1);
        Mix_Chunk* chunk = channel == STREAM ? nullptr : Load(clip);
        if (channel != STREAM && (channel < 0 || chunk == nullptr)) {
            return 0;
        }
        channels.at(channel) = {++lastVoice, false};
        ApplyVolume(channel, volume);
        if (channel == STREAM) {
            Mix_PlayMusic(stream.get(), -1);
        } else {
            Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        }
        // Must follow the start, since pausing acts on a playing channel; this holds a clip begun
        // while suspended.
        ApplyPause(channel);
        return lastVoice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            ApplyVolume(channel, volume);
        }
    }

    void SetPaused(Voice voice, bool paused) override {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            channels.at(channel).paused = paused;
            ApplyPause(channel);
        }
    }

    void Stop(Voice voice) override {
        if (const int channel = ChannelOf(voice); channel == STREAM) {
            // Freeing the music also halts it, and the empty pointer lets the next loop have the
            // stream.
            stream.reset();
        } else if (channel >= 0) {
            Mix_HaltChannel(channel);
        }
    }

    bool IsAlive(Voice voice) const override { return ChannelOf(voice) >= 0; }

    void SetSuspended(bool value) override {
        suspended = value;
        for (int channel = 0; channel <= STREAM; ++channel) {
            ApplyPause(channel);
        }
    }

private:
    static constexpr int CHANNEL_COUNT = 32;
    // The mixer's channels are 0 to 31, so 32 is free to stand for the music.
    static constexpr int STREAM = CHANNEL_COUNT;

    struct Channel {
        Voice voice = -1;
        bool paused = false;
    };

    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    static void ApplyVolume(int channel, float volume) {
        // With a maximum of 128, 0.5 becomes 64 and 1.7 becomes 128. The mixer ignores a negative
        // level, so without the clamp the old volume would stay.
        const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        channel == STREAM ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
    }

    /// False if the stream is taken, or the file cannot be read.
    bool OpenStream(const AudioClip& clip) {
        if (stream) {
            return false;
        }
        stream.reset(Mix_LoadMUS(clip.file.c_str()));
        return stream != nullptr;
    }

    /// Null for a file that cannot be read, which is reported once.
    Mix_Chunk* Load(const AudioClip& clip) {
        // A failed load stays as a null entry, so it is neither tried nor reported again.
        const auto [entry, isNew] = chunks.try_emplace(clip.file, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
            if (!entry->second) {
                ErrorLog::Error(fmt::format("cannot play {}: {}", clip.file.string(), Mix_GetError()));
            }
        }
        return entry->second.get();
    }

    int ChannelOf(Voice voice) const {
        const auto channel = static_cast<int>(std::ranges::find(channels, voice, &Channel::voice) - channels.begin());
        // A voice that is not found gives index 33, which fails both tests. Mix_Playing counts a
        // paused channel as playing, so a pause does not end a voice.
        const bool isAlive = channel == STREAM ? stream != nullptr : channel < STREAM && Mix_Playing(channel) != 0;
        return isAlive ? channel : -1;
    }

    void ApplyPause(int channel) {
        // The two reasons are kept apart, so a voice paused by itself stays paused when the
        // suspension ends.
        const bool isHeld = suspended || channels.at(channel).paused;
        if (channel == STREAM) {
            isHeld ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            isHeld ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

    std::array<Channel, CHANNEL_COUNT + 1> channels;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};
    std::map<std::filesystem::path, Chunk> chunks;
    Voice lastVoice = 0;
    bool suspended = false;
};

} // namespace

std::unique_ptr<IAudioDevice> OpenAudioDevice() {
    // Allowing no change of format keeps the clips as they are in memory, with no resampling when they load.
    static constexpr int SAMPLE_RATE = 44100;
    // At 44100 frames a second this is about 23 ms of sound per buffer.
    static constexpr int BUFFER_FRAMES = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) {
            return std::make_unique<MixerAudioDevice>();
        }
        // Balances the init that succeeded, as there is no mixer device whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    ErrorLog::Warning("there is no audio device, so the game runs silent");
    return std::make_unique<SilentAudioDevice>();
}

} // namespace Tolva::Engine
