#pragma once

#include "contracts/device/ISoundService.h"
#include "engine/audio/AudioDevice.h"

#include <span>
#include <string_view>
#include <vector>

namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::Device {

struct SoundClipData {
    Sound soundId = Sound::ItemMoveUp;
    Engine::AudioClip audioClip;
    float volume = 1.0f;
};

/// Which clip each sound plays, and how loud.
class SoundSettings {
public:
    SoundSettings(std::vector<SoundClipData> allSounds, std::vector<SoundClipData> moveItemDownAudio);

    /// Throws for a file that names an unknown sound or a missing clip.
    static SoundSettings Load(const Engine::AssetFiles& assets, std::string_view fileName);

    std::span<const SoundClipData> AllSounds() const { return allSounds; }
    /// The landings, by the ring's position in its column.
    std::span<const SoundClipData> MoveItemDownAudio() const { return moveItemDownAudio; }

private:
    std::vector<SoundClipData> allSounds;
    std::vector<SoundClipData> moveItemDownAudio;
};

/// The piece that plays from the start.
struct MusicSettings {
    static MusicSettings Load(const Engine::AssetFiles& assets, std::string_view fileName);

    Engine::AudioClip audioClip;
    float volume = 1.0f;
};

} // namespace Tolva::Device
