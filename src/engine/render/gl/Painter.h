#pragma once

#include "engine/render/frame/Outline.h"
#include "engine/render/frame/Shot.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Resources.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/Target.h"

#include <optional>
#include <span>

namespace Tolva::Engine::Gl {

/// Turns shots into GL calls.
class Painter {
public:
    explicit Painter(Resources& resources);

    /// Draws the part of the shot that lies in `damage`, and leaves the rest of the target alone. A shot with effects
    /// or multisampling may be drawn whole. Returns the part that it drew.
    PixelBox Paint(const Shot& shot, const Target& target, PixelBox damage, int samples);
    /// Stretches the target's picture over the window's back buffer, which may keep what it has outside `changed`.
    void CopyToWindow(const Target& target, glm::ivec2 windowPixels, const PixelBox& changed);
    /// Frees the buffers of the effects that no shot has used since the last call.
    void DropUnused();

private:
    /// A shot on its way into one target.
    struct Pass {
        const Shot& shot;
        PixelBox damage;
        glm::mat4 toShadow{1};
    };

    enum class Part { UnderDecal, Rest };

    void PaintCamera(const Pass& pass, const Target& target);
    void StartRasterising() const;
    void PaintMesh(const Pass& pass, const MeshDraw& draw, Part part);
    void PaintOutlines(const Pass& pass);
    void PaintBatches(const Pass& pass, std::span<const BatchDraw> draws);
    void PaintEffects(const Pass& pass, const Target& source);
    void UseMaterial(const Pass& pass, const Material& material, const glm::mat4& toWorld, bool withDecal);

    Resources& resources;
    bool isSoftware;
    Programs programs;
    Outline outline;
    Geometry outlineGeometry;
    Geometry listGeometry;
    VertexArray noGeometry;

    std::optional<ShadowMap> shadowMap;
    std::optional<Target> multisampled;
    std::optional<Target> beforeEffects;
    std::uint64_t beforeEffectsDigest = 0;
    struct {
        bool shadowMap = false, multisampled = false, beforeEffects = false;
    } used;
};

} // namespace Tolva::Engine::Gl
