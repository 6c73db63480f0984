/*
 * Keeps drawables and overlays in the world's lists of enabled components for just as long as they
 * are enabled.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/World.h"

namespace Tolva::Engine {

// Leaves `mayStall` as it was set.
void DrawQueue::Clear() {
    meshes.clear();
    lists.clear();
}

void Drawable::OnEnable() {
    GetWorld().Enabled<Drawable>().Add(*this);
}

void Drawable::OnDisable() {
    GetWorld().Enabled<Drawable>().Remove(*this);
}

void ScreenOverlay::OnEnable() {
    GetWorld().Enabled<ScreenOverlay>().Add(*this);
}

void ScreenOverlay::OnDisable() {
    GetWorld().Enabled<ScreenOverlay>().Remove(*this);
}

} // namespace Tolva::Engine
