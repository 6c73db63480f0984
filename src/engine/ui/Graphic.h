#pragma once

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <utility>

namespace Tolva::Engine {

class Painter;
struct Material;

/// Something that a canvas draws in its object's rectangle. An object has at most one.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Null for the ordinary look.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    /// Whether it stops taps from reaching what is behind it. Off unless set: a control takes taps by itself.
    bool IsRaycastTarget() const { return isRaycastTarget; }
    void SetRaycastTarget(bool value) { isRaycastTarget = value; }

    /// Called only in frames that are drawn, so this is where pixels are made.
    virtual void Paint(Painter& painter, const Rect& rect) = 0;

protected:
    explicit Graphic(Color color = {}) : color(color) {}

private:
    Color color;
    std::shared_ptr<Material> material;
    bool isRaycastTarget = false;
};

} // namespace Tolva::Engine
