/*
 * Gives its object's camera a screen-sized texture and a zoom that fits the preview square.
 */
#include "gameplay/board/ground/SkinPreviewCamera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Tolva::Gameplay {

void SkinPreviewCamera::Awake() {
    auto& renderCamera = Object().Get<Engine::Camera>();
    renderTexture = std::make_shared<Engine::RenderTexture>(GetWorld().GetScreen().Size());
    renderCamera.SetTargetTexture(renderTexture);
    // Only an aspect below 1 widens the view: a `viewSize` of 2 gives 2 at aspect 0.5, and 1 at
    // 1.5.
    renderCamera.SetOrthographicSize(viewSize / 2 / std::min(renderCamera.Aspect(), 1.0f));
}

} // namespace Tolva::Gameplay
