#include "gameplay/board/BoardAssets.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Svg.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Json.h"

namespace Tolva::Gameplay {

std::shared_ptr<const Engine::ParticleEffect> LoadEffect(const Engine::AssetFiles& files, const std::string& name) {
    // A particle changes its size all the time, so its picture is rasterised once, at the size it was drawn in.
    const auto loadTexture = [&files](const std::string& picture) {
        const Engine::Svg art(files.Read(picture));
        return std::make_shared<const Engine::Texture>(art.Rasterise(glm::ivec2(art.Size())));
    };
    return std::make_shared<Engine::ParticleEffect>(Engine::ParticleEffect::Read(files.ReadJson(name), loadTexture));
}

std::shared_ptr<const Engine::AnimatorController> LoadAnimator(const Engine::AssetFiles& files,
                                                               const std::string& name) {
    return std::make_shared<Engine::AnimatorController>(files.ReadJson(name).get<Engine::AnimatorController>());
}

} // namespace Tolva::Gameplay
