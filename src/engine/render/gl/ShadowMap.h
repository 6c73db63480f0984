#pragma once

#include "engine/render/frame/Shot.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Resources.h"

namespace Tolva::Engine::Gl {

/// The depth of a shot's opaque meshes as the light sees them.
class ShadowMap {
public:
    ShadowMap();

    /// Leaves the map bound to the depth unit, and returns the matrix from the world into it.
    glm::mat4 Draw(const Shot& shot, Programs& programs, Resources& resources) const;

private:
    Framebuffer framebuffer;
    TextureObject depth;
};

} // namespace Tolva::Engine::Gl
