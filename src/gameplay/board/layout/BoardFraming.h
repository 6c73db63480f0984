#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "gameplay/board/layout/SceneryRoom.h"

#include <span>
#include <string_view>
#include <vector>

namespace Tolva::Core {
class CameraController;
}
namespace Tolva::Engine {
class AssetFiles;
class Screen;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

struct ColumnSettings;

/// Zooms and pans the camera so that the field fills the part of the screen that the HUD leaves free, with room over
/// every column for a lifted ring. It does so at once for every new field, screen size and free area.
class BoardFraming {
public:
    /// In world units.
    struct Settings {
        /// Reads the "framing" of a camera's file.
        static Settings Load(const Engine::AssetFiles& files, std::string_view name);

        /// The room that a column needs around its axis.
        float columnRadius = 0.6f;
        /// A small field is shown no larger than one of this size would be.
        glm::vec2 smallestField{5, 5};
        /// The share of any spare height that goes above the field, where the background has its scenery.
        float spareAbove = 0.5f;
        /// How far above its hovering place a lifted ring reaches, as it bobs. Only the file gives it.
        float liftedRingHeight = 0;
        /// How far from its column's axis the rim of a lifted ring reaches. Its far side stands highest on the screen.
        /// Only the file gives it.
        float liftedRingRadius = 0;
    };

    struct ColumnPlace {
        glm::vec3 position;
        int capacity;
    };

    BoardFraming(Core::CameraController& camera, const Engine::Screen& screen, const ColumnSettings& columnSettings,
                 const Settings& settings);

    void SetField(std::span<const ColumnPlace> columns);
    /// In screen pixels. While it is empty, the safe area serves.
    void SetFreeArea(Engine::Rect area);
    Engine::Rect FreeArea() const;
    /// The level caption's rectangle, in screen pixels. While it is empty, the caption is taken to reach down to the
    /// free area.
    void SetCaptionArea(Engine::Rect area);

    /// Raised after every fit.
    const Engine::Event<SceneryRoom>& Fitted() const { return fitted; }
    const Settings& GetSettings() const { return settings; }

private:
    void Fit();
    /// The field as seen from `eye`, in the plane that is as far in front of it as the world's origin is from it.
    Engine::Rect FieldSeenFrom(glm::vec3 eye) const;

    Core::CameraController& camera;
    const Engine::Screen& screen;
    const ColumnSettings& columnSettings;
    Settings settings;
    glm::vec3 cameraHome;
    std::vector<glm::vec3> outline;
    std::vector<glm::vec3> liftedTops;
    Engine::Rect freeArea;
    Engine::Rect captionArea;
    Engine::Event<SceneryRoom> fitted;
    Engine::Subscription screenChanged;
};

} // namespace Tolva::Gameplay
