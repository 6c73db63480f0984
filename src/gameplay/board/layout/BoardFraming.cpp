/*
 * Fits the camera to the field and tells listeners what room is left for scenery. The setters
 * store world points or screen areas and call `Fit`, as does a change of screen; until a field is
 * set, `Fit` leaves the camera alone and raises nothing. A fit measures the field from a trial
 * eye, derives zoom and pan, moves the camera, and only then projects the lifted rings, since that
 * needs the final view.
 */
#include "gameplay/board/layout/BoardFraming.h"

#include "core/camera/CameraController.h"
#include "engine/assets/AssetFiles.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Json.h"
#include "engine/scene/Transform.h"
#include "gameplay/board/columns/ColumnSettings.h"

#include <algorithm>
#include <limits>

namespace Tolva::Gameplay {
namespace {

/// Panning shifts near columns a little more than far ones. With a long lens a few corrections leave no visible error.
constexpr int PAN_CORRECTIONS = 4;

} // namespace

BoardFraming::Settings BoardFraming::Settings::Load(const Engine::AssetFiles& files, std::string_view name) {
    const Engine::Json json = files.ReadJson(name).at("framing");
    return {.columnRadius = json.at("columnRadius"),
            .smallestField = json.at("smallestField"),
            .spareAbove = json.at("spareAbove"),
            .liftedRingHeight = json.at("liftedRingHeight"),
            .liftedRingRadius = json.at("liftedRingRadius")};
}

// Takes the camera's present position as the home that every fit starts from, so that pans don't
// add up. The subscription holds `this`, so the object must stay at its address.
BoardFraming::BoardFraming(Core::CameraController& camera, const Engine::Screen& screen,
                           const ColumnSettings& columnSettings, const Settings& settings)
    : camera(camera), screen(screen), columnSettings(columnSettings), settings(settings),
      cameraHome(camera.GetTransform().Position()), screenChanged(screen.Changed().Subscribe([this] { Fit(); })) {}

// Four points around each column's foot and four around its top bound the field. Four more on the
// lifted ring's rim tell how high a ring can reach, and don't affect the zoom.
void BoardFraming::SetField(std::span<const ColumnPlace> columns) {
    const float radius = settings.columnRadius;
    outline.clear();
    liftedTops.clear();
    const glm::vec2 sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& [position, capacity] : columns) {
        const float lifted = columnSettings.TopHeight(capacity) + settings.liftedRingHeight;
        for (const glm::vec2 side : sides) {
            const glm::vec2 rim = side * settings.liftedRingRadius;
            liftedTops.push_back(position + glm::vec3(rim.x, lifted, rim.y));
        }
        for (const float height : {0.0f, columnSettings.TopHeight(capacity) + columnSettings.itemHeight}) {
            for (const glm::vec2 side : sides) {
                outline.push_back(position + glm::vec3(side.x * radius, height, side.y * radius));
            }
        }
    }
    Fit();
}

void BoardFraming::SetFreeArea(Engine::Rect area) {
    freeArea = area;
    Fit();
}

void BoardFraming::SetCaptionArea(Engine::Rect area) {
    captionArea = area;
    Fit();
}

Engine::Rect BoardFraming::FreeArea() const {
    const Engine::Rect onScreen = freeArea.Intersect(screen.SafeArea());
    // The safe area also serves when the free area lies wholly outside it.
    return onScreen.IsEmpty() ? screen.SafeArea() : onScreen;
}

void BoardFraming::Fit() {
    const Engine::Rect area = FreeArea();
    if (outline.empty() || area.IsEmpty()) {
        return;
    }
    const glm::vec2 screenSize(screen.Size());
    glm::vec3 eye = cameraHome;
    float unitsPerPixel = 0;
    for (int i = 0; i < PAN_CORRECTIONS; ++i) {
        const Engine::Rect field = FieldSeenFrom(eye);
        // The tighter axis sets the zoom: a 5 by 6 field in 1000 by 1500 pixels needs 0.005 and
        // 0.004, so 0.005 is used and 1.5 units of height are spare.
        const glm::vec2 needed = glm::max(field.size, settings.smallestField) / area.size;
        unitsPerPixel = std::max(needed.x, needed.y);

        const float spareHeight = area.size.y * unitsPerPixel - field.size.y;
        // Where the field's centre should appear, measured from the screen's centre. With 1.5
        // spare and a `spareAbove` of 0.8 it moves down by 0.45, which leaves 1.2 above and 0.3
        // below.
        const glm::vec2 wantedCenter = (area.Center() - screenSize / 2.0f) * unitsPerPixel +
                                       glm::vec2(0, spareHeight * (0.5f - settings.spareAbove));
        eye += camera.GetTransform().Rotation() * glm::vec3(field.Center() - wantedCenter, 0);
    }
    camera.GetTransform().SetPosition(eye);
    camera.SetVisibleSize(screenSize * unitsPerPixel);

    float highest = 0;
    for (const glm::vec3 top : liftedTops) {
        highest = std::max(highest, camera.MainCamera().WorldToScreenPoint(top).y);
    }
    // Screen pixels count up from the bottom, the room's shares down from the top: an edge at 1800
    // of 2000 becomes 0.1.
    const float top = 1 - area.Max().y / screenSize.y;
    // Held to the free area's top, even if the caption reaches further down.
    const float captionBottom = captionArea.IsEmpty() ? top : std::min(top, 1 - captionArea.Min().y / screenSize.y);
    SceneryRoom room{.captionBottom = captionBottom, .top = top, .bottom = 1 - highest / screenSize.y};
    if (!captionArea.IsEmpty()) {
        room.captionTop = 1 - captionArea.Max().y / screenSize.y;
        room.captionLeft = captionArea.Min().x / screenSize.x;
        room.captionRight = captionArea.Max().x / screenSize.x;
    }
    fitted.Raise(room);
}

Engine::Rect BoardFraming::FieldSeenFrom(glm::vec3 eye) const {
    const glm::quat toCamera = glm::inverse(camera.GetTransform().Rotation());
    glm::vec2 min(std::numeric_limits<float>::max());
    glm::vec2 max = -min;
    for (const glm::vec3 point : outline) {
        const glm::vec3 seen = toCamera * (point - eye);
        // Brings a point to the plane at the origin's distance: with the eye 20 from the origin, a
        // point at depth 10 counts double.
        const float magnification = camera.MainCamera().IsOrthographic() ? 1 : glm::length(eye) / -seen.z;
        min = glm::min(min, glm::vec2(seen) * magnification);
        max = glm::max(max, glm::vec2(seen) * magnification);
    }
    return Engine::Rect::FromCorners(min, max);
}

} // namespace Tolva::Gameplay
