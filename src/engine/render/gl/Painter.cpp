/*
 * Paints a Shot into a target and copies the result to the window. Paint goes from shadow map to
 * camera picture to effects to overlay, with a detour through beforeEffects when effects or
 * multisampling need a picture of their own first. A Pass carries the shot, the damaged box and
 * the shadow matrix to the steps. GL state persists between them, so a step has to set the tests,
 * masks and scissor it depends on. DropUnused lets go of kept targets that no Paint has used since
 * its last call.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/GpuFacts.h"
#include "engine/render/Material.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace Tolva::Engine::Gl {
namespace {

glm::vec4 ColorOf(const Material& material) {
    return {material.color.r, material.color.g, material.color.b, material.Opacity()};
}

const Target& Sized(std::optional<Target>& target, glm::ivec2 size, int samples) {
    if (!target || target->Size() != size || target->Samples() != samples) {
        target.emplace(size, PixelFormat(), samples);
    }
    return *target;
}

/// For passes that replace every pixel.
void DisableAllTests() {
    for (const GLenum capability : {GL_BLEND, GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE}) {
        glDisable(capability);
    }
}

/// The band starts wholly to the left of the batch and ends wholly to its right.
glm::vec4 ShineBand(const BatchDraw& draw) {
    constexpr glm::vec2 ACROSS{0.91f, 0.41f};
    const float start = glm::dot(ACROSS, glm::vec2(draw.box.min));
    const float length = glm::dot(ACROSS, glm::vec2(draw.box.Size()));
    const float halfWidth = 0.11f * length;
    // With a box of 100 by 100 at the origin, length is 132 and halfWidth 14.52, so the middle
    // runs from -14.52 at a shine of 0 to 146.52 at 1.
    const float middle = start - halfWidth + draw.shine * (length + 2 * halfWidth);
    // The dot product with (x, y, 1, 0) is then 0 in the band's middle and -1 and 1 at its edges.
    return glm::vec4(ACROSS, -middle, 0) / halfWidth;
}

} // namespace

Painter::Painter(Resources& resources) : resources(resources), isSoftware(IsSoftwareRasteriser()) {
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW); // Targets are drawn upside down.
}

PixelBox Painter::Paint(const Shot& shot, const Target& target, PixelBox damage, int samples) {
    const glm::ivec2 size = target.Size();
    const bool isMultisampled = samples > 0 && !shot.opaque.empty();
    const bool isFiltered = isMultisampled || shot.effects.fxaa || shot.effects.ambientOcclusion;
    const PixelBox whole{{0, 0}, size};
    used.shadowMap |= shot.effects.hardShadows;
    used.beforeEffects |= isFiltered;
    used.multisampled |= isMultisampled;

    // Effects carry a change beyond its own pixels, so they need the whole camera drawn; but a change to the overlay
    // alone can start from the picture that is left from last time.
    const bool isCameraKept = isFiltered && damage != whole && beforeEffects && beforeEffects->Size() == size &&
                              beforeEffectsDigest == shot.cameraDigest;
    // Shadows also reach beyond the box of the mesh that casts them, so they too widen the damage
    // to the whole. If the camera's picture is kept, the smaller box is enough.
    Pass pass{shot, (isFiltered || shot.effects.hardShadows) && !isCameraKept ? whole : damage};
    const Target& unfiltered = isFiltered ? Sized(beforeEffects, size, 0) : target;
    if (!isCameraKept) {
        if (shot.effects.hardShadows) {
            // The map is made on first use. Its matrix must be in the pass before PaintCamera,
            // where shadowed materials read it.
            pass.toShadow = (shadowMap ? *shadowMap : shadowMap.emplace()).Draw(shot, programs, resources);
        }
        PaintCamera(pass, isMultisampled ? Sized(multisampled, size, samples) : unfiltered);
        if (isMultisampled) {
            multisampled->ResolveInto(unfiltered);
        }
    }
    target.BindWithoutDepth();
    if (isFiltered) {
        beforeEffectsDigest = shot.cameraDigest;
        PaintEffects(pass, unfiltered);
    }
    PaintBatches(pass, shot.overlay);

    // A texture that stayed bound could be the next target.
    Bind(TextureUnit::Main, 0);
    Bind(TextureUnit::Depth, 0);
    // Can be larger than the damage that was asked for, as it is the box that was really
    // repainted.
    return pass.damage;
}

void Painter::CopyToWindow(const Target& target, glm::ivec2 windowPixels, const PixelBox& changed) {
    DrawList whole;
    whole.AddRect({{-1, -1}, {1, 1}}, {});
    listGeometry.Stream(whole);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowPixels.x, windowPixels.y);
    programs.Use(ProgramKind::List, TEXTURED).Set(Uniform::ToClip, glm::mat4(1));
    Bind(TextureUnit::Main, target.ColorTexture());
    DisableAllTests();
    if (isSoftware) { // Only there does a swap copy the back buffer, and so leave it as it was.
        // The window's rows run upwards, and filtering reaches one pixel farther.
        const glm::vec2 scale = glm::vec2(windowPixels) / glm::vec2(target.Size());
        // Rounded outwards. At twice the target's size, with a window 200 rows high, changed rows
        // 10 to 20 become 18 to 42, and then 158 to 182 when counted from below.
        const glm::ivec2 min(glm::floor(glm::vec2(changed.min - 1) * scale));
        const glm::ivec2 max(glm::ceil(glm::vec2(changed.max + 1) * scale));
        const PixelBox box{{min.x, windowPixels.y - max.y}, {max.x, windowPixels.y - min.y}};
        SetScissor(box.Within({{0, 0}, windowPixels}), windowPixels);
    }
    listGeometry.Draw(0, whole.Indices().size());
    Bind(TextureUnit::Main, 0);
}

void Painter::DropUnused() {
    // Reads the flag and clears it in one step, so a single use between two calls is enough to
    // keep a target.
    if (!std::exchange(used.shadowMap, false)) {
        shadowMap.reset();
    }
    if (!std::exchange(used.multisampled, false)) {
        multisampled.reset();
    }
    if (!std::exchange(used.beforeEffects, false)) {
        beforeEffects.reset();
    }
}

void Painter::PaintCamera(const Pass& pass, const Target& target) {
    const Shot& shot = pass.shot;
    const Color& clear = shot.clearColor;
    target.BindWithoutDepth();
    SetScissor(pass.damage, shot.viewpoint.size);
    // The clear colour is premultiplied here, to suit SetBlending; the scissor confines the clear
    // to the damage.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    PaintBatches(pass, shot.behind);
    const auto hasWork = [&](const auto& draws) {
        return std::ranges::any_of(draws, [&](const auto& draw) { return draw.box.Touches(pass.damage); });
    };
    // With no meshes or front batches inside the damage, the depth buffer is not needed. Ambient
    // occlusion is the exception, as PaintEffects reads depth even where nothing was drawn.
    if (!hasWork(shot.opaque) && !hasWork(shot.blended) && !hasWork(shot.inFront) && !shot.effects.ambientOcclusion) {
        return;
    }

    target.Bind();
    // Set again because PaintBatches leaves the clip of its last batch behind.
    SetScissor(pass.damage, shot.viewpoint.size);
    // A depth clear obeys the depth mask, which PaintBatches has switched off; without this line,
    // old depths would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    SetBlending(false);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // All decal parts go before all the others, so that meshes with similar program variants
    // follow one another. Opaque meshes allow this because the depth test sorts them out.
    for (const Part part : {Part::UnderDecal, Part::Rest}) {
        for (const MeshDraw& draw : shot.opaque) {
            PaintMesh(pass, draw, part);
        }
    }
    StartRasterising();

    // Blended meshes are still hidden by opaque ones but write no depth, so they do not hide each
    // other.
    glDepthMask(GL_FALSE);
    SetBlending(true);
    for (const MeshDraw& draw : shot.blended) {
        // Both parts of a mesh go together, as blending relies on the order from far to near.
        PaintMesh(pass, draw, Part::UnderDecal);
        PaintMesh(pass, draw, Part::Rest);
    }
    // With samples, the edges are already smoothed. Otherwise the flush lets filling begin while
    // this thread works out the outlines.
    if (target.Samples() == 0) {
        StartRasterising();
        PaintOutlines(pass);
    }
    PaintBatches(pass, shot.inFront);
}

void Painter::StartRasterising() const {
    // A software driver sets triangles up on this thread and fills them on others, which idle until it is flushed.
    // On a GPU the flush would only cost.
    if (isSoftware) {
        glFlush();
    }
}

void Painter::PaintMesh(const Pass& pass, const MeshDraw& draw, Part part) {
    const Mesh& mesh = **draw.mesh;
    // Indices under the decal come first in a mesh. With 12 of 36 there, one part draws 0 to 12
    // and the other 12 to 36; without a decal, Rest draws everything.
    const auto decalCount = static_cast<std::size_t>(draw.material->decal ? mesh.DecalIndexCount() : 0);
    const std::size_t first = part == Part::UnderDecal ? 0 : decalCount;
    const std::size_t end = part == Part::UnderDecal ? decalCount : mesh.Indices().size();
    if (end > first && draw.box.Touches(pass.damage)) {
        UseMaterial(pass, *draw.material, draw.toWorld, part == Part::UnderDecal);
        resources.GeometryOf(*draw.mesh).Draw(first, end - first);
    }
}

void Painter::PaintOutlines(const Pass& pass) {
    struct Run {
        const Material* material;
        std::size_t end;
    };
    std::vector<Run> runs;
    outline.Clear();
    // Walks the near-to-far order backwards, so that far outlines are blended first.
    for (auto draw = pass.shot.opaque.rbegin(); draw != pass.shot.opaque.rend(); ++draw) {
        if (draw->box.Touches(pass.damage)) {
            outline.Add(**draw->mesh, draw->toWorld, pass.shot.viewpoint);
            // Neighbours with the same material share a run, and thus one draw call. Two meshes of
            // one material and a third of another, with 30, 30 and 60 indices, make runs that end
            // at 60 and 120.
            if (runs.empty() || runs.back().material != draw->material) {
                runs.push_back({draw->material, 0});
            }
            runs.back().end = outline.Indices().size();
        }
    }
    if (outline.Indices().empty()) {
        return;
    }
    SetBlending(true);
    outlineGeometry.Stream(outline.Vertices(), outline.Indices());
    std::size_t first = 0;
    for (const Run& run : runs) {
        // The outline's vertices are already in world space, hence the identity matrix.
        UseMaterial(pass, *run.material, glm::mat4(1), run.material->decal != nullptr);
        outlineGeometry.Draw(first, run.end - first);
        first = run.end;
    }
}

void Painter::UseMaterial(const Pass& pass, const Material& material, const glm::mat4& toWorld, bool withDecal) {
    const Viewpoint& viewpoint = pass.shot.viewpoint;
    const bool isLit = material.shader == Shader::Glossy;
    const bool isCatcher = material.shader == Shader::ShadowCatcher;
    const bool isShadowed = pass.shot.effects.hardShadows && (isLit || isCatcher);
    const Program& program = programs.Use(
        ProgramKind::Mesh, (material.texture ? TEXTURED : 0u) | (isLit ? LIT : 0u) | (withDecal ? DECAL : 0u) |
                               (isShadowed ? SHADOWED : 0u) | (isCatcher ? CATCHER : 0u));
    program.Set(Uniform::ToClip, viewpoint.worldToClip * toWorld);
    // Keeps normals perpendicular to their surface when a mesh is scaled unevenly.
    program.Set(Uniform::NormalToWorld, glm::inverseTranspose(glm::mat3(toWorld)));
    program.Set(Uniform::Color, ColorOf(material));
    if (isLit) {
        program.Set(Uniform::Light, viewpoint.toLight);
        program.Set(Uniform::Viewer, viewpoint.toViewer);
        program.Set(Uniform::Halfway, glm::normalize(viewpoint.toLight + viewpoint.toViewer));
        program.Set(Uniform::Params, glm::vec4(material.GetFloat("_Gloss", 1), material.GetFloat("_Metal"), 0, 0));
    }
    if (isShadowed) {
        program.Set(Uniform::ToWorld, toWorld);
        program.Set(Uniform::ToShadow, pass.toShadow);
    }
    if (material.texture) {
        resources.Bind(TextureUnit::Main, material.texture);
    }
    if (withDecal) {
        program.Set(Uniform::DecalColor, material.GetVector("_DecalColor", glm::vec4(1)));
        resources.Bind(TextureUnit::Decal, material.decal);
    }
}

void Painter::PaintBatches(const Pass& pass, std::span<const BatchDraw> draws) {
    static const Material PLAIN;
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    const DrawList* streamed = nullptr;
    for (const BatchDraw& draw : draws) {
        const PixelBox clip = draw.clip.Within(pass.damage);
        if (!draw.box.Touches(clip)) {
            continue;
        }
        // Batches of one list in a row share a single upload. `streamed` starts as null in each
        // call, since other layers and CopyToWindow fill listGeometry too.
        if (std::exchange(streamed, draw.list) != draw.list) {
            listGeometry.Stream(*draw.list);
        }
        const DrawList::State& state = draw.batch->state;
        const Material& material = state.material ? *state.material : PLAIN;
        const unsigned effects =
            (material.shader == Shader::Greyscale ? GREYSCALE : 0u) | (draw.shine > 0 ? SHINE : 0u);
        // Leaving the tint out only pays for large opaque pictures; elsewhere it would be one more program to compile.
        const bool isCopy = draw.isOpaque && !draw.isTinted && effects == 0;
        const Program& program =
            programs.Use(ProgramKind::List, (state.texture ? TEXTURED : 0u) | (isCopy ? 0u : TINTED) | effects);
        program.Set(Uniform::ToClip, draw.toClip);
        program.Set(Uniform::Color, ColorOf(material));
        if (draw.shine > 0) {
            program.Set(Uniform::Params, ShineBand(draw));
        }
        if (state.texture) {
            resources.Bind(TextureUnit::Main, state.texture);
        }
        SetBlending(!draw.isOpaque);
        SetEnabled(GL_DEPTH_TEST, draw.isDepthTested);
        SetScissor(clip, pass.shot.viewpoint.size);
        listGeometry.Draw(draw.batch->firstIndex, draw.batch->indexCount);
    }
}

void Painter::PaintEffects(const Pass& pass, const Target& source) {
    const Shot& shot = pass.shot;
    const Viewpoint& viewpoint = shot.viewpoint;
    const Program& program = programs.Use(ProgramKind::Post, (shot.effects.fxaa ? FXAA : 0u) |
                                                                 (shot.effects.ambientOcclusion ? OCCLUSION : 0u));
    // The fitted depth range is narrow, so depth is taken to be linear in it.
    const float distance = viewpoint.isOrthographic ? 1 : (viewpoint.nearDistance + viewpoint.farDistance) / 2;
    // In perspective, a near distance of 11 and a far one of 17 give a range of 6 and a middle of
    // 14; a pixelSize of 0.001 then makes 0.014 units per pixel, or about 71 pixels per unit.
    program.Set(Uniform::Params,
                glm::vec4(1.0f / glm::vec2(source.Size()), viewpoint.farDistance - viewpoint.nearDistance,
                          1 / (viewpoint.pixelSize * distance)));
    Bind(TextureUnit::Main, source.ColorTexture());
    Bind(TextureUnit::Depth, source.DepthTexture());
    DisableAllTests();
    SetScissor(pass.damage, viewpoint.size);
    // The three vertices come without attributes, so the shader has to derive their positions
    // itself.
    glBindVertexArray(noGeometry);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Tolva::Engine::Gl
