#pragma once

#include "engine/render/DrawList.h"
#include "engine/runtime/Math.h"

#include <memory>

namespace Tolva::Engine {

class SceneObject;

/// Turns an interface tree into triangles. A graphic is handed one that is set to its object's space and opacity.
class Painter {
public:
    struct Target {
        /// From world space to the list's.
        glm::mat4 fromWorld{1};
        /// How finely art and text are rasterised. It ignores the objects' own scales, which animations change.
        float pixelsPerUnit = 1;
        /// The size of a drawn pixel in the list's space, or 0 where there is no grid to keep to.
        float pixelSize = 0;
    };

    Painter(DrawList& list, const Target& target) : list(list), target(target) {}

    void PaintTree(const SceneObject& object) { PaintTree(object, 1); }

    float PixelsPerUnit() const { return target.pixelsPerUnit; }
    /// Null for plain colour.
    void SetTexture(std::shared_ptr<const Texture> texture) { list.SetTexture(std::move(texture)); }
    /// `uv.min` is shown at the top left. An upright rectangle at its natural scale is moved onto whole pixels.
    void FillRect(const Rect& rect, Color color, const Box2& uv = DrawList::WHOLE_TEXTURE);
    /// A rectangle turned about its centre, by degrees counter-clockwise.
    void FillTurnedRect(const Rect& rect, float degrees, Color color);

private:
    void PaintTree(const SceneObject& object, float parentAlpha);
    void Enter(const SceneObject& object);
    glm::vec3 ToList(glm::vec2 local) const;
    Box2 Bounds(const Rect& rect) const;

    DrawList& list;
    Target target;
    glm::mat4 toList{1};
    float alpha = 1;
    bool snaps = false;
};

} // namespace Tolva::Engine
