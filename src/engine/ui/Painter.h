#pragma once

#include "engine/render/DrawList.h"
#include "engine/runtime/Math.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace Tolva::Engine {

class CanvasGroup;
class RenderTexture;
class SceneObject;

/// The offscreen pictures of the groups that fade, kept from one filling of a list to the next.
class GroupPictures {
public:
    /// The group's picture, at that size.
    std::shared_ptr<RenderTexture> For(const CanvasGroup& group, glm::ivec2 size);
    /// Lets go of the pictures that have not been asked for since the last call.
    void DropUnused();

private:
    struct Entry {
        std::shared_ptr<RenderTexture> picture;
        bool isUsed = false;
    };

    std::unordered_map<const CanvasGroup*, Entry> pictures;
};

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
        /// Where a group that fades is painted as one picture, on the grid of `pixelSize`. Without it, or without a
        /// grid, each graphic of the group is faded by itself.
        struct Fading {
            /// Both are needed: a group outside what is seen is not painted at all.
            Fading(GroupPictures& pictures, const Box2& shown) : pictures(pictures), shown(shown) {}

            /// Keeps the pictures from one filling of the list to the next.
            GroupPictures& pictures;
            /// The part of the list's space that is seen; a picture holds no more than that.
            Box2 shown;
        };
        std::optional<Fading> fading{};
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
    /// The object and all under it, at that opacity.
    void PaintContent(const SceneObject& object, float ownAlpha);
    /// The object and all under it as one picture, laid over the list with that opacity.
    void PaintAsOne(const SceneObject& object, const CanvasGroup& group, float opacity);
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
