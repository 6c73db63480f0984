#pragma once

#include "engine/scene/SceneObject.h"

namespace Tolva::Core {

/// Keeps its object switched off: for a camera that only serves while a scene is being laid out.
class AutoDisableCamera final : public Engine::Component {
    void Awake() override { Object().SetActive(false); }
    void OnEnable() override { Object().SetActive(false); }
};

} // namespace Tolva::Core
