#include "engine/ui/Painter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Tolva::Engine {
namespace {

constexpr float INVISIBLE = 0.5f / 255;
constexpr float EPSILON = 1e-4f;

} // namespace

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
    const float ownAlpha = group != nullptr && group->IsEnabled() ? parentAlpha * group->Alpha() : parentAlpha;
    if (ownAlpha < INVISIBLE) {
        return;
    }

    const std::optional<Box2> outerClip = list.CurrentState().clip;
    if (const auto* mask = object.Find<Mask>(); mask != nullptr && mask->IsEnabled()) {
        Enter(object);
        const Box2 own = Bounds(object.Get<RectTransform>().LocalRect());
        const Box2 outer = outerClip.value_or(own);
        list.SetClip(Box2{glm::max(own.min, outer.min), glm::min(own.max, outer.max)});
    }

    if (auto* graphic = object.Find<Graphic>();
        graphic != nullptr && graphic->IsEnabled() && graphic->GetColor().a * ownAlpha >= INVISIBLE) {
        Enter(object);
        const Rect rect = object.Get<RectTransform>().LocalRect();
        const Box2 bounds = Bounds(rect);
        const Box2 clip = list.CurrentState().clip.value_or(bounds);
        if (glm::all(glm::lessThan(glm::max(bounds.min, clip.min), glm::min(bounds.max, clip.max)))) {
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

void Painter::Enter(const SceneObject& object) {
    toList = target.fromWorld * object.GetTransform().LocalToWorld();
    const float naturalScale = target.pixelsPerUnit * target.pixelSize;
    snaps = target.pixelSize > 0 && std::abs(toList[0].x - naturalScale) < EPSILON &&
            std::abs(toList[1].y - naturalScale) < EPSILON && std::abs(toList[0].y) < EPSILON;
}

glm::vec3 Painter::ToList(glm::vec2 local) const {
    return {glm::vec2(toList * glm::vec4(local, 0, 1)), 0};
}

Box2 Painter::Bounds(const Rect& rect) const {
    const glm::vec2 center = ToList(rect.Center());
    const glm::vec2 reach =
        (glm::abs(glm::vec2(toList[0])) * rect.size.x + glm::abs(glm::vec2(toList[1])) * rect.size.y) * 0.5f;
    return {center - reach, center + reach};
}

} // namespace Tolva::Engine
