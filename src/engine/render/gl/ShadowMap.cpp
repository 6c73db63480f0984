/*
 * Draws a shot's opaque meshes from the light into a square depth texture, and returns the matrix
 * that finds a world point in it. The frame is fitted to the casters anew for each shot, so map
 * and matrix belong together and hold for that shot only. The texture compares as it is read, so
 * shaders get a share of light, not a depth.
 */
#include "engine/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include <limits>

namespace Tolva::Engine::Gl {
namespace {

constexpr GLsizei SIDE = 2048;
/// The map's frame moves in steps of this many world units, so that one moving caster does not make all edges crawl.
constexpr float FRAME_STEP = 2;

glm::mat4 FrameCasters(const Shot& shot) {
    const glm::vec3 toLight = shot.viewpoint.toLight;
    // The up vector changes when the light is nearly along z, since lookAt fails if up and view
    // direction are parallel.
    const glm::mat4 view =
        glm::lookAt(glm::vec3(0), -toLight, std::abs(toLight.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    // Starting from 0 keeps the world's origin in the frame and gives a usable one without
    // casters: from -2 to 2 on each axis.
    glm::vec3 min(0);
    glm::vec3 max(0);
    for (const MeshDraw& draw : shot.opaque) {
        const glm::vec3 centre = view * glm::vec4((draw.worldBounds.min + draw.worldBounds.max) * 0.5f, 1);
        // A sphere around the box covers it from whatever side the light comes.
        const float radius = glm::distance(draw.worldBounds.min, draw.worldBounds.max) * 0.5f;
        min = glm::min(min, centre - radius);
        max = glm::max(max, centre + radius);
    }
    // The margin keeps the border of the map empty: whatever lies beyond it is lit.
    min = glm::floor(min / FRAME_STEP - 0.1f) * FRAME_STEP;
    // A maximum of 3.7 gives ceil(1.95) * 2 = 4, and 3.9 gives ceil(2.05) * 2 = 6.
    max = glm::ceil(max / FRAME_STEP + 0.1f) * FRAME_STEP;
    // Exchanging bottom and top turns the picture over, and with it the winding that face culling
    // goes by. The view looks down -z, so the greatest z gives the near plane.
    return glm::ortho(min.x, max.x, max.y, min.y, -max.z, -min.z) * view;
}

} // namespace

ShadowMap::ShadowMap() {
    Bind(TextureUnit::Depth, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, SIDE, SIDE);
    SetSampling(GL_LINEAR, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

glm::mat4 ShadowMap::Draw(const Shot& shot, Programs& programs, Resources& resources) const {
    const glm::mat4 worldToClip = FrameCasters(shot);
    // A texture must not be read while it is drawn into.
    Bind(TextureUnit::Depth, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, SIDE, SIDE);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys both the scissor and the depth mask, so they are set first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the light, against surfaces that shade
    // themselves.
    glPolygonOffset(2, 4);
    const Program& program = programs.Use(ProgramKind::Mesh, 0);
    for (const MeshDraw& draw : shot.opaque) {
        program.Set(Uniform::ToClip, worldToClip * draw.toWorld);
        resources.GeometryOf(*draw.mesh).Draw(0, (*draw.mesh)->Indices().size());
    }
    glDisable(GL_POLYGON_OFFSET_FILL);

    Bind(TextureUnit::Depth, depth);
    // Takes clip space, -1 to 1, to texture space, 0 to 1.
    return glm::scale(glm::translate(glm::mat4(1), glm::vec3(0.5f)), glm::vec3(0.5f)) * worldToClip;
}

} // namespace Tolva::Engine::Gl
