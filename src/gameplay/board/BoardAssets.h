#pragma once

#include <memory>
#include <string>

namespace Tolva::Engine {
struct AnimatorController;
class AssetFiles;
struct ParticleEffect;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// Reads a file of assets/effects/, with the pictures that it names.
std::shared_ptr<const Engine::ParticleEffect> LoadEffect(const Engine::AssetFiles& files, const std::string& name);

/// Reads a file of assets/animations/.
std::shared_ptr<const Engine::AnimatorController> LoadAnimator(const Engine::AssetFiles& files,
                                                               const std::string& name);

} // namespace Tolva::Gameplay
