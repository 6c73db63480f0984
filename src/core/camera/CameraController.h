#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Tolva::Device {
class IRenderingSettings;
}
namespace Tolva::Engine {
class AssetFiles;
class Camera;
} // namespace Tolva::Engine

namespace Tolva::Core {

/// Zooms the camera on its object so that a reference area at the world's origin stays in view on any screen, and
/// gives it the effects that the device can afford.
class CameraController final : public Engine::Component {
public:
    /// The layer of what stays in view when the board is put away.
    static constexpr const char* BACKDROP_LAYER = "Backdrop";

    /// In world units.
    struct Framing {
        glm::vec2 referenceSize{5, 5};
        float sideMarginHorizontal = 0.1f;
        float sideMarginVertical = 0.5f;
    };

    explicit CameraController(const Framing& framing) : framing(framing) {}
    void Construct(const Device::IRenderingSettings& settings) { renderingSettings = &settings; }

    Engine::Camera& MainCamera() const { return *attachedCamera; }

    /// Sets the reference area so that, with its margins, it has this size. The camera is fitted at once.
    void SetVisibleSize(glm::vec2 size);
    /// When off, the camera draws the backdrop alone; the board lives on unseen.
    void SetShowsBoard(bool value);

private:
    void Awake() override;
    void Start() override { FitFieldOfView(); }
    void Update() override { Fit(); }

    void ApplyRenderingSettings();
    void Fit();
    void FitFieldOfView();
    void FitOrthographicSize();
    glm::vec2 Margins() const;
    /// The height to show; on a screen no wider than `widestNarrowAspect` it follows from the width.
    float HeightToShow(double widestNarrowAspect) const;

    Framing framing;
    Engine::Camera* attachedCamera = nullptr;
    const Device::IRenderingSettings* renderingSettings = nullptr;
    Engine::Subscription settingsChanged;
};

/// Makes the gameplay camera from a file such as assets/tunables/board/camera.json, looking at the world's origin.
CameraController& CreateCamera(Engine::SceneObject& parent, const Engine::AssetFiles& files, std::string_view name,
                               const Device::IRenderingSettings& renderingSettings);

} // namespace Tolva::Core
