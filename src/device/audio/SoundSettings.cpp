/*
 * Reads the audio settings from JSON asset files. Names of sounds become enum values and clip
 * names become asset paths while loading, so an unknown sound fails here and not at the first
 * play.
 */
#include "device/audio/SoundSettings.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tolva::Device {
namespace {

// The position in NAMES becomes the value of the enum, so the list must keep the order of Sound:
// "ColumnComplete" is found at 2 and gives the Sound whose value is 2. A sound added to the enum
// needs its name here at the same place.
Sound SoundNamed(const std::string& name) {
    constexpr std::array NAMES = {"ItemMoveUp",     "ItemMoveDown", "ColumnComplete", "LevelComplete",
                                  "ExtraItemAdded", "SystemTap",    "FlyingCoins",    "ItemSpin"};
    const auto* found = std::find(NAMES.begin(), NAMES.end(), name);
    if (found == NAMES.end()) {
        throw std::runtime_error("there is no sound named " + name);
    }
    return static_cast<Sound>(found - NAMES.begin());
}

Engine::AudioClip ReadClip(const Engine::AssetFiles& assets, const Engine::Json& entry) {
    return {assets.PathOf(entry.at("AudioClip").get<std::string>())};
}

std::vector<SoundClipData> ReadList(const Engine::AssetFiles& assets, const Engine::Json& list) {
    std::vector<SoundClipData> clips;
    for (const Engine::Json& entry : list) {
        // SoundId and AudioClip are required, also for landings, which are later picked by index
        // alone. Volume may be left out and is then 1.
        clips.push_back({SoundNamed(entry.at("SoundId")), ReadClip(assets, entry), entry.value("Volume", 1.0f)});
    }
    return clips;
}

} // namespace

SoundSettings::SoundSettings(std::vector<SoundClipData> allSounds, std::vector<SoundClipData> moveItemDownAudio)
    : allSounds(std::move(allSounds)), moveItemDownAudio(std::move(moveItemDownAudio)) {}

SoundSettings SoundSettings::Load(const Engine::AssetFiles& assets, std::string_view fileName) {
    const Engine::Json json = assets.ReadJson(fileName);
    return {ReadList(assets, json.at("allSounds")), ReadList(assets, json.at("moveItemDownAudio"))};
}

MusicSettings MusicSettings::Load(const Engine::AssetFiles& assets, std::string_view fileName) {
    const Engine::Json json = assets.ReadJson(fileName);
    return {ReadClip(assets, json), json.value("Volume", 1.0f)};
}

} // namespace Tolva::Device
