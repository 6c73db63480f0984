#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tolva::Engine {
class AssetFiles;
class RenderTexture;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// Makes the camera on its object draw into a texture of the screen's size.
class SkinPreviewCamera final : public Engine::Component {
public:
    /// `viewSize` is the side, in world units, of the square in the middle of the texture.
    explicit SkinPreviewCamera(float viewSize) : viewSize(viewSize) {}

    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return renderTexture; }

private:
    void Awake() override;

    float viewSize;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
};

/// Looks at the origin of the preview layer. It has its texture, and is switched off until the preview is enabled.
SkinPreviewCamera& CreateSkinPreviewCamera(Engine::SceneObject& parent, const Engine::AssetFiles& files);

} // namespace Tolva::Gameplay
