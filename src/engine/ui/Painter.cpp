/*
 * Walks a tree of scene objects and turns its graphics into quads in a draw list, carrying opacity
 * and clip down from parent to child. PaintTree skips an object, hands it to PaintContent or, when
 * its group fades, to PaintAsOne, which paints the same content into a layer first. PaintContent
 * comes back to PaintTree for the children. Enter has to run before corners are converted, since
 * ToList, Bounds and the snapping in FillRect read the matrix and flag that it sets.
 */
#include "engine/ui/Painter.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Tolva::Engine {
namespace {

// Half a step of an 8-bit channel: anything fainter rounds to 0 of 255, and anything above OPAQUE
// rounds to 255.
constexpr float INVISIBLE = 0.5f / 255;
constexpr float OPAQUE = 1 - INVISIBLE;
constexpr float EPSILON = 1e-4f;
constexpr float FAR_AWAY = 1e30f;
constexpr std::size_t ONE_QUAD = 6;

} // namespace

std::shared_ptr<RenderTexture> GroupPictures::For(const CanvasGroup& group, glm::ivec2 size) {
    Entry& entry = pictures[&group];
    if (!entry.picture) {
        entry.picture = std::make_shared<RenderTexture>(size, Sampling{TextureFilter::Nearest});
    }
    entry.picture->Resize(size);
    entry.isUsed = true;
    return entry.picture;
}

void GroupPictures::DropUnused() {
    // Dropping comes before the flags are cleared, so a picture used since the last call survives
    // this one and goes at the next unless For is called again.
    std::erase_if(pictures, [](const auto& entry) { return !entry.second.isUsed; });
    for (auto& [group, entry] : pictures) {
        entry.isUsed = false;
    }
}

void Painter::FillRect(const Rect& rect, Color color, const Box2& uv) {
    if (rect.IsEmpty()) {
        return;
    }
    const glm::vec2 min = rect.Min();
    const glm::vec2 max = rect.Max();
    std::array corners{ToList(min), ToList({max.x, min.y}), ToList(max), ToList({min.x, max.y})};
    if (snaps) {
        // The nudge keeps edges that lie a whole number of pixels apart from rounding in different directions.
        constexpr float NUDGE = 0.01f;
        for (glm::vec3& corner : corners) {
            // With a pixel size of 0.5, a corner at 1.3 becomes 2.6 pixels, rounds to 3 and lands
            // on 1.5. The z of 0 stays 0, as the nudge is rounded away.
            corner = glm::round(corner / target.pixelSize + NUDGE) * target.pixelSize;
        }
    }
    list.AddQuad(corners, color.WithAlpha(color.a * alpha), uv);
}

void Painter::FillTurnedRect(const Rect& rect, float degrees, Color color) {
    const glm::vec2 axis(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    const glm::vec2 right = axis * rect.size.x * 0.5f;
    const glm::vec2 up = glm::vec2(-axis.y, axis.x) * rect.size.y * 0.5f;
    const glm::vec2 center = rect.Center();
    list.AddQuad({ToList(center - right - up), ToList(center + right - up), ToList(center + right + up),
                  ToList(center - right + up)},
                 color.WithAlpha(color.a * alpha));
}

void Painter::PaintTree(const SceneObject& object, float parentAlpha) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    const auto* group = object.Find<CanvasGroup>();
    const bool isGrouped = group != nullptr && group->IsEnabled();
    if (isGrouped && group->IsHidden()) {
        return;
    }
    const float groupAlpha = isGrouped ? group->Alpha() : 1;
    if (parentAlpha * groupAlpha < INVISIBLE) {
        return;
    }
    // An opaque group needs no picture, since its parts hide each other as usual. The parents'
    // opacity is left out of the test because it does not make this group fade as one.
    if (groupAlpha < OPAQUE && target.fading && target.pixelSize > 0) {
        PaintAsOne(object, *group, parentAlpha * groupAlpha);
    } else {
        PaintContent(object, parentAlpha * groupAlpha);
    }
}

void Painter::PaintContent(const SceneObject& object, float ownAlpha) {
    const std::optional<Box2> outerClip = list.CurrentState().clip;
    if (const auto* mask = object.Find<Mask>(); mask != nullptr && mask->IsEnabled()) {
        Enter(object);
        const Box2 own = Bounds(object.Get<RectTransform>().LocalRect());
        const Box2 outer = outerClip.value_or(own);
        // Nested masks can only narrow the clip: 0 to 10 inside 5 to 20 leaves 5 to 10. Masks that
        // do not meet leave max below min, which the overlap test below rejects.
        list.SetClip(Box2{glm::max(own.min, outer.min), glm::min(own.max, outer.max)});
    }

    if (auto* graphic = object.Find<Graphic>();
        graphic != nullptr && graphic->IsEnabled() && graphic->GetColor().a * ownAlpha >= INVISIBLE) {
        Enter(object);
        const Rect rect = object.Get<RectTransform>().LocalRect();
        const Box2 bounds = Bounds(rect);
        const Box2 clip = list.CurrentState().clip.value_or(bounds);
        if (glm::all(glm::lessThan(glm::max(bounds.min, clip.min), glm::min(bounds.max, clip.max)))) {
            // Enter and this opacity must both be set before Paint, as the fill methods take them
            // from the painter. Children overwrite them, so the object's own graphic is painted
            // first and lies beneath.
            alpha = ownAlpha;
            list.SetMaterial(graphic->GetMaterial());
            graphic->Paint(*this, rect);
        }
    }

    for (const SceneObject* child : object.Children()) {
        PaintTree(*child, ownAlpha);
    }
    list.SetClip(outerClip);
}

void Painter::PaintAsOne(const SceneObject& object, const CanvasGroup& group, float opacity) {
    // Straight into a layer, whose memory the list keeps from frame to frame; it is taken back if it is not needed.
    DrawList::Layer& layer = list.AddLayer();
    DrawList& content = layer.content;
    // Painted at full opacity, because the group's own is applied once, to the finished picture.
    // Nested fading groups add their layers to this content, so the last layer of the outer list
    // is still this one.
    Painter(content, target).PaintContent(object, 1);

    // What it holds, where it can be seen.
    Box2 reach{glm::vec2(FAR_AWAY), glm::vec2(-FAR_AWAY)};
    for (const DrawList::Batch& batch : content.Batches()) {
        Box2 own{glm::vec2(FAR_AWAY), glm::vec2(-FAR_AWAY)};
        for (const std::uint32_t index : content.Indices().subspan(batch.firstIndex, batch.indexCount)) {
            own.min = glm::min(own.min, glm::vec2(content.Vertices()[index].position));
            own.max = glm::max(own.max, glm::vec2(content.Vertices()[index].position));
        }
        if (batch.state.clip) {
            own = {glm::max(own.min, batch.state.clip->min), glm::min(own.max, batch.state.clip->max)};
        }
        reach = {glm::min(reach.min, own.min), glm::max(reach.max, own.max)};
    }
    const Box2& shown = target.fading->shown;
    const Box2 seen = list.CurrentState().clip.value_or(shown);
    reach = {glm::max(reach.min, glm::max(seen.min, shown.min)), glm::min(reach.max, glm::min(seen.max, shown.max))};
    // On whole pixels, so that the picture lands on the grid that it was drawn for.
    const glm::vec2 min = glm::floor(reach.min / target.pixelSize) * target.pixelSize;
    // From 1.3 to 4 with a pixel size of 0.5, min becomes 1 and the picture 6 pixels wide. EPSILON
    // keeps a rounding error from adding a seventh.
    const glm::ivec2 pixels(glm::ceil((reach.max - min) / target.pixelSize - EPSILON));
    if (pixels.x <= 0 || pixels.y <= 0) {
        list.DropLastLayer();
        return;
    }
    if (content.Layers().empty() && content.Indices().size() <= ONE_QUAD) {
        // A single quad cannot overlap itself, so it needs no picture of its own.
        list.Append(content, opacity);
        list.DropLastLayer();
        return;
    }
    layer.picture = target.fading->pictures.For(group, pixels);
    layer.size = glm::vec2(pixels) * target.pixelSize;
    content.Translate(-min);
    const DrawList::State outer = list.CurrentState();
    list.SetTexture(layer.picture);
    // The materials have already been applied inside the picture. The clip is left as it is, so an
    // outer mask still cuts the quad.
    list.SetMaterial(nullptr);
    list.AddRect({min, min + layer.size}, Color{1, 1, 1, opacity});
    list.SetTexture(outer.texture);
    list.SetMaterial(outer.material);
}

void Painter::Enter(const SceneObject& object) {
    toList = target.fromWorld * object.GetTransform().LocalToWorld();
    const float naturalScale = target.pixelsPerUnit * target.pixelSize;
    // Turned or rescaled objects are not snapped, since rounding would make their edges jump
    // between pixels as they move.
    snaps = target.pixelSize > 0 && std::abs(toList[0].x - naturalScale) < EPSILON &&
            std::abs(toList[1].y - naturalScale) < EPSILON && std::abs(toList[0].y) < EPSILON;
}

glm::vec3 Painter::ToList(glm::vec2 local) const {
    return {glm::vec2(toList * glm::vec4(local, 0, 1)), 0};
}

Box2 Painter::Bounds(const Rect& rect) const {
    const glm::vec2 center = ToList(rect.Center());
    // Half the upright box around a possibly turned rectangle: 4 by 2 turned by 90 degrees reaches
    // 1 sideways and 2 upwards.
    const glm::vec2 reach =
        (glm::abs(glm::vec2(toList[0])) * rect.size.x + glm::abs(glm::vec2(toList[1])) * rect.size.y) * 0.5f;
    return {center - reach, center + reach};
}

} // namespace Tolva::Engine
