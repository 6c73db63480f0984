#pragma once

#include "gameplay/board/skins/BackgroundSkinSettings.h"
#include "gameplay/board/skins/SkinSettings.h"

#include <memory>
#include <string>

namespace Tolva::Engine {
class AssetFiles;
class Assets;
} // namespace Tolva::Engine

/// Reads the files in assets/skins, on any thread. A file that is missing or malformed throws.
namespace Tolva::Gameplay::SkinLoaders {

/// A ring skin gives the shape and the surface; all share the colours and marks of tunables/rings.json.
std::shared_ptr<RingsSkinSettings> LoadRings(const Engine::AssetFiles& files, const std::string& name);
std::shared_ptr<StickSkinSettings> LoadStick(const Engine::AssetFiles& files, const std::string& name);
std::shared_ptr<BackgroundSkinSettings> LoadBackground(const Engine::AssetFiles& files, const std::string& name);

/// Lets all three be loaded by address.
void Register(Engine::Assets& assets);

} // namespace Tolva::Gameplay::SkinLoaders
