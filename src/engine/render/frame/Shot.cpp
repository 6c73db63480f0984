/*
 * Turns a camera, its queue and an overlay into a Shot: culled draws in painting order, with
 * footprints, each a digest and a pixel box, by which changes can be told. PlanShot runs one
 * Planner through AddCamera, if there is a camera, and then Finish. The viewpoint is fitted first,
 * since boxes, distances and clip matrices follow from it. AddList leaves the current list's
 * points in clipPoints, where Measure and HidesAll read them, so both work only on the list being
 * added.
 */
#include "engine/render/frame/Shot.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <limits>

namespace Tolva::Engine {
namespace {

constexpr float NEAREST_DISTANCE = 0.05f;
constexpr float FAR_AWAY = std::numeric_limits<float>::max();
/// Room for a smoothed outline.
constexpr float OUTLINE_PIXELS = 2;
/// Two triangles: the usual quad.
constexpr std::uint32_t INDICES_PER_FOOTPRINT = 6;

/// A 64-bit digest of values that have no padding.
class Digest {
public:
    template <typename... Values>
    Digest& Add(const Values&... values) {
        (AddOne(values), ...);
        return *this;
    }

    std::uint64_t Value() const { return value; }

private:
    template <typename T>
    void AddOne(const T& item) {
        // Zeroed first, because a size that is no multiple of 8 leaves bytes unfilled: a 12-byte
        // vec3 takes two words, and the last 4 bytes stay 0.
        std::uint64_t words[(sizeof(T) + 7) / 8] = {};
        std::memcpy(words, &item, sizeof(T));
        for (const std::uint64_t word : words) {
            value = (value ^ word) * 0x9E3779B97F4A7C15u;
            value ^= value >> 32;
        }
    }

    // Not 0, for a zero word would leave 0 unchanged, and any number of leading zeros would give
    // the same digest.
    std::uint64_t value = 1;
};

/// Gathers the pixels that a set of points spans.
class Extent {
public:
    void Add(glm::vec4 clipPoint) {
        // A point level with the eye or behind it has no usable projection, so the extent becomes
        // unbounded, and later points cannot narrow it again.
        if (clipPoint.w > 0) {
            const glm::vec2 point = glm::vec2(clipPoint) / clipPoint.w;
            min = glm::min(min, point);
            max = glm::max(max, point);
        } else {
            min = glm::vec2(-FAR_AWAY);
            max = glm::vec2(FAR_AWAY);
        }
    }

    /// A margin of -0.5 gives the pixels whose centres are inside.
    PixelBox Pixels(glm::ivec2 size, float margin) const {
        const auto pixel = [&](glm::vec2 point) {
            // The clamp keeps unbounded extents within an int's range: with 100 pixels, -4 gives
            // -150 and 4 gives 250, both well outside the target. An extent without points comes
            // out inverted, from 250 to -150.
            return (glm::clamp(point, -4.0f, 4.0f) * 0.5f + 0.5f) * glm::vec2(size);
        };
        return {glm::ivec2(glm::floor(pixel(min) - margin)), glm::ivec2(glm::ceil(pixel(max) + margin))};
    }

private:
    glm::vec2 min{FAR_AWAY};
    glm::vec2 max{-FAR_AWAY};
};

glm::mat4 PixelsToClip(glm::vec2 size) {
    // The third column stays 0, so depth is dropped, and w stays 1. At a size of 200 by 100, (0,
    // 0) goes to (-1, 1) and (200, 100) to (1, -1).
    glm::mat4 matrix(0);
    matrix[0][0] = 2 / size.x;
    matrix[1][1] = -2 / size.y;
    matrix[3] = {-1, 1, 0, 1};
    return matrix;
}

std::array<glm::vec3, 8> CornersOf(const DrawQueue::MeshEntry& entry) {
    const auto& [min, max] = (*entry.mesh)->LocalBounds();
    std::array<glm::vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The bits of i choose the corner: 5, binary 101, takes max.x, min.y and max.z.
        corners[i] = entry.toWorld * glm::vec4(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z, 1);
    }
    return corners;
}

/// The colour of a batch that is one quad of one colour.
std::optional<Color32> PlainColorOf(const BatchDraw& draw) {
    const DrawList::Batch& batch = *draw.batch;
    const auto indices = draw.list->Indices().subspan(batch.firstIndex, batch.indexCount);
    const auto colorAt = [&](std::uint32_t index) { return draw.list->Vertices()[index].color; };
    // The search for two neighbours of different colour finds none if all six match. Alpha is not
    // tested here, as HidesAll has already required an opaque draw.
    const bool isPlain = !batch.state.texture && !batch.state.material && indices.size() == INDICES_PER_FOOTPRINT &&
                         std::ranges::adjacent_find(indices, std::not_equal_to(), colorAt) == indices.end();
    return isPlain ? std::optional(colorAt(indices.front())) : std::nullopt;
}

class Planner {
public:
    Planner(glm::ivec2 size, const TextureVersion& textureVersion, Color background)
        : whole{{0, 0}, size}, textureVersion(textureVersion) {
        shot.viewpoint.size = size;
        shot.clearColor = background;
    }

    void AddCamera(const Camera& camera, const DrawQueue& queue) {
        shot.clearColor = camera.ClearColor();
        shot.effects = camera.Effects();
        // The effects must be in place before PlaceViewpoint, as IsShown asks for hardShadows
        // there.
        shot.effects.fxaa &= shot.effects.postProcessLayer;
        shot.effects.ambientOcclusion &= shot.effects.postProcessLayer;
        PlaceViewpoint(camera, queue);
        // Covers the whole target, so that a change of view, light, clear colour or effects
        // touches every pixel. The fixed range of 1 to 2 keeps the fitted one out of the digest;
        // otherwise a mesh that moves in depth could seem to change the camera.
        shot.footprints.push_back({Digest()
                                       .Add(camera.ViewMatrix(), camera.ProjectionMatrix(1, 2), camera.LightDirection())
                                       .Add(shot.clearColor, shot.effects)
                                       .Value(),
                                   whole});

        for (const DrawQueue::MeshEntry& entry : queue.Meshes()) {
            AddMesh(entry);
        }
        // Near meshes come first so that the depth test can reject what lies behind them; blending
        // needs the opposite order. Stable sorting keeps the queue's order among equals.
        std::ranges::stable_sort(shot.opaque, std::less(), &MeshDraw::distance);
        std::ranges::stable_sort(shot.blended, std::greater(), &MeshDraw::distance);

        std::vector<DrawQueue::ListEntry> lists = queue.Lists();
        std::ranges::stable_sort(lists, std::less(), &DrawQueue::ListEntry::sortingOrder);
        for (const DrawQueue::ListEntry& entry : lists) {
            const glm::mat4 toClip = entry.isInPixels ? PixelsToClip(camera.PixelSize()) : shot.viewpoint.worldToClip;
            const bool isBehind = entry.sortingOrder < 0;
            // Depth is tested only for lists in the world that come after the meshes: pixel lists
            // have no depth, and those behind are painted before the depth buffer is cleared.
            AddList(*entry.list, toClip * entry.toWorld, entry.isDepthTested && !entry.isInPixels && !isBehind,
                    isBehind ? shot.behind : shot.inFront);
        }
    }

    Shot Finish(const DrawList& overlay, glm::vec2 screenSize) {
        Digest digest;
        for (const Footprint& footprint : shot.footprints) {
            digest.Add(footprint.digest);
        }
        // Taken before the overlay adds its footprints, so that a changed overlay leaves it alone
        // and the painter can reuse the camera's picture.
        shot.cameraDigest = digest.Value();
        AddList(overlay, PixelsToClip(screenSize), false, shot.overlay);
        return std::move(shot);
    }

private:
    /// Whether the batch starts with an opaque quad that reaches all four corners of the target.
    bool HidesAll(const BatchDraw& draw) const {
        constexpr float EDGE = 0.9999f;
        if (!draw.isOpaque || draw.clip != whole || draw.batch->indexCount < INDICES_PER_FOOTPRINT) {
            return false;
        }
        std::bitset<4> reached;
        for (const auto index : draw.list->Indices().subspan(draw.batch->firstIndex, INDICES_PER_FOOTPRINT)) {
            const glm::vec4& point = clipPoints[index];
            // No division by w is needed, since only overlay batches come here and PixelsToClip
            // keeps w at 1. EDGE leaves room for rounding. The point (1, -1) sets bit 1, and (-1,
            // 1) sets bit 2.
            if (std::abs(point.x) >= EDGE && std::abs(point.y) >= EDGE) {
                reached.set((point.x > 0.0f ? 1 : 0) + (point.y > 0.0f ? 2 : 0));
            }
        }
        return reached.all();
    }

    /// Forgets all that comes before the footprint `firstSeen`, so that it is neither drawn nor missed when it moves.
    void DropHidden(std::size_t firstSeen) {
        // Footprints from `firstSeen` on belong to the hiding batch and stay. So do clipPoints,
        // which later batches of the same list still need.
        shot.footprints.erase(shot.footprints.begin(), shot.footprints.begin() + std::ptrdiff_t(firstSeen));
        shot.effects = {};
        shot.behind.clear();
        shot.opaque.clear();
        shot.blended.clear();
        shot.inFront.clear();
        shot.overlay.clear();
    }

    // Asked both when fitting the depth range and when adding meshes, so a mesh that is not drawn
    // cannot widen the range.
    bool IsShown(const Material& material) const {
        return material.Opacity() > 0 && (material.shader != Shader::ShadowCatcher || shot.effects.hardShadows);
    }

    void PlaceViewpoint(const Camera& camera, const DrawQueue& queue) {
        Viewpoint& viewpoint = shot.viewpoint;
        const glm::mat4 view = camera.ViewMatrix();
        const glm::mat4 cameraToWorld = glm::inverse(view);
        viewpoint.eye = cameraToWorld[3];
        viewpoint.toViewer = cameraToWorld[2];
        viewpoint.toLight = camera.LightDirection();
        viewpoint.isOrthographic = camera.IsOrthographic();
        viewpoint.pixelSize = camera.ViewHeightAt(1) / static_cast<float>(viewpoint.size.y);

        // A range that hugs the meshes lets 16 bits of depth serve even a very long lens.
        float nearest = FAR_AWAY;
        float farthest = NEAREST_DISTANCE;
        for (const DrawQueue::MeshEntry& entry : queue.Meshes()) {
            if (IsShown(*entry.material)) {
                for (const glm::vec3 corner : CornersOf(entry)) {
                    nearest = std::min(nearest, DistanceOf(corner));
                    farthest = std::max(farthest, DistanceOf(corner));
                }
            }
        }
        // Whole units keep the range steady under small movements: distances of 12.3 to 15.6 give
        // 11 to 17. With no meshes, `nearest` is still FAR_AWAY, so the inner minimum brings it
        // down to 0.05, and the range becomes 0.05 to 2.
        viewpoint.nearDistance = std::max(NEAREST_DISTANCE, std::floor(std::min(nearest, farthest)) - 1);
        viewpoint.farDistance = std::ceil(farthest) + 1;
        // Flipping y also reverses the winding of the triangles, which the painter answers with
        // GL_CW.
        viewpoint.worldToClip = glm::scale(glm::mat4(1), {1, -1, 1}) *
                                camera.ProjectionMatrix(viewpoint.nearDistance, viewpoint.farDistance) * view;
    }

    float DistanceOf(glm::vec3 point) const { return glm::dot(shot.viewpoint.eye - point, shot.viewpoint.toViewer); }

    void AddMesh(const DrawQueue::MeshEntry& entry) {
        const Material& material = *entry.material;
        if (!IsShown(material)) {
            return;
        }
        Extent extent;
        Bounds bounds{glm::vec3(FAR_AWAY), glm::vec3(-FAR_AWAY)};
        for (const glm::vec3 corner : CornersOf(entry)) {
            extent.Add(shot.viewpoint.worldToClip * glm::vec4(corner, 1));
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
        }
        const PixelBox box = extent.Pixels(whole.max, OUTLINE_PIXELS).Within(whole);
        const bool isCatcher = material.shader == Shader::ShadowCatcher;
        if (box.IsEmpty() || bounds.min == bounds.max) {
            return;
        }
        const bool isOpaque =
            entry.coat == 0 && !isCatcher && material.blend == BlendMode::Opaque && material.Opacity() >= 1;
        // A catcher counts as farthest, so it is painted before the other blended meshes.
        const float distance = isCatcher ? FAR_AWAY : DistanceOf((bounds.min + bounds.max) * 0.5f);
        (isOpaque ? shot.opaque : shot.blended).push_back({entry, box, bounds, distance});

        Digest digest;
        digest.Add((*entry.mesh)->Id(), entry.toWorld, entry.coat, material.shader, material.color, material.blend,
                   VersionOf(material.texture.get()), VersionOf(material.decal.get()));
        for (const auto& [name, value] : material.properties) {
            // The name is hashed first because Digest would copy the string object's own bytes,
            // which can include a pointer, instead of its text.
            digest.Add(std::hash<std::string>()(name), value);
        }
        shot.footprints.push_back({digest.Value(), box});
    }

    void AddList(const DrawList& list, const glm::mat4& toClip, bool isDepthTested, std::vector<BatchDraw>& draws) {
        clipPoints.clear();
        for (const DrawVertex& vertex : list.Vertices()) {
            clipPoints.push_back(toClip * glm::vec4(vertex.position, 1));
        }
        for (const DrawList::Batch& batch : list.Batches()) {
            BatchDraw draw{.list = &list, .batch = &batch, .toClip = toClip, .clip = whole};
            draw.isDepthTested = isDepthTested;
            if (const std::optional<Box2>& clip = batch.state.clip) {
                // Left out here because Extent sorts its corners: a clip from 10 to 5 would
                // otherwise turn into a valid one from 5 to 10.
                if (clip->max.x <= clip->min.x || clip->max.y <= clip->min.y) {
                    continue;
                }
                Extent extent;
                extent.Add(toClip * glm::vec4(clip->min, 0, 1));
                extent.Add(toClip * glm::vec4(clip->max, 0, 1));
                // A little more than -0.5, so that a pixel whose centre lies right on the clip's
                // edge is kept despite rounding: a lower edge at 10.5 gives floor(10.999), so
                // pixel 10 is in.
                draw.clip = extent.Pixels(whole.max, -0.499f).Within(whole);
            }
            // Noted before Measure adds the batch's own footprints, which DropHidden must keep.
            const std::size_t firstFootprint = shot.footprints.size();
            Measure(draw, &draws == &shot.behind);
            if (&draws == &shot.overlay && HidesAll(draw)) {
                DropHidden(firstFootprint);
                if (const std::optional<Color32> plain = PlainColorOf(draw)) {
                    // Clearing is quicker, and spares the first frame of all a shader.
                    shot.clearColor = {plain->r / 255.0f, plain->g / 255.0f, plain->b / 255.0f, 1.0f};
                    // The batch is not drawn, but its footprint remains, so a new colour still
                    // shows up as a change.
                    continue;
                }
            }
            if (draw.box.Touches(draw.clip)) {
                draws.push_back(draw);
            }
        }
    }

    /// Fills in what follows from the batch's triangles and material, and notes its footprints.
    void Measure(BatchDraw& draw, bool isBehind) {
        static const Material PLAIN;
        const DrawList::State& state = draw.batch->state;
        const Material& material = state.material ? *state.material : PLAIN;
        if (material.shader == Shader::Shine) {
            // A location of 0 gives 0.5, halfway across. At -1, 1 or beyond, and when the property
            // is missing, the shine is 0.
            const float location = material.GetFloat("_ShineLocation", -1);
            draw.shine = std::abs(location) < 1 ? location * 0.5f + 0.5f : 0;
        }
        // The depth column is left out: it follows the fitted range, and moves no pixel.
        Digest batchDigest;
        for (int column = 0; column < 4; ++column) {
            batchDigest.Add(draw.toClip[column].x, draw.toClip[column].y, draw.toClip[column].w);
        }
        batchDigest.Add(VersionOf(state.texture.get()), draw.clip, draw.isDepthTested, isBehind, draw.shine,
                        material.shader, material.color, material.Opacity(), material.blend);

        constexpr Color32 WHITE{255, 255, 255, 255};
        draw.isOpaque = (!state.texture || state.texture->IsOpaque()) && material.Opacity() >= 1;
        draw.isTinted = !state.texture || Color32::From(material.color) != WHITE || material.Opacity() < 1;
        const auto indices = draw.list->Indices().subspan(draw.batch->firstIndex, draw.batch->indexCount);
        for (std::size_t first = 0; first < indices.size(); first += INDICES_PER_FOOTPRINT) {
            // Each group starts from the batch's digest, so a changed matrix or texture marks all
            // quads, while a changed vertex marks only the quads that use it.
            Digest digest = batchDigest;
            Extent extent;
            for (std::size_t i = first; i < std::min(indices.size(), first + INDICES_PER_FOOTPRINT); ++i) {
                const DrawVertex& vertex = draw.list->Vertices()[indices[i]];
                digest.Add(vertex);
                extent.Add(clipPoints[indices[i]]);
                draw.isOpaque = draw.isOpaque && vertex.color.a == 255;
                draw.isTinted = draw.isTinted || vertex.color != WHITE;
            }
            const PixelBox box = extent.Pixels(whole.max, 0);
            // Grows even by quads outside the clip, because ShineBand measures its path across the
            // whole batch.
            draw.box.Include(box);
            if (box.Touches(draw.clip)) {
                shot.footprints.push_back({digest.Value(), box.Within(draw.clip)});
            }
        }
    }

    std::uint64_t VersionOf(const Texture* texture) const {
        return texture ? Digest().Add(texture->Id(), texture->Revision(), textureVersion(*texture)).Value() : 0;
    }

    const PixelBox whole;
    const TextureVersion& textureVersion;
    Shot shot;
    std::vector<glm::vec4> clipPoints;
};

} // namespace

Shot PlanShot(glm::ivec2 size, const Camera* camera, const DrawQueue& queue, const DrawList& overlay,
              glm::vec2 screenSize, const TextureVersion& textureVersion, Color background) {
    Planner planner(size, textureVersion, background);
    if (camera) {
        planner.AddCamera(*camera, queue);
    }
    return planner.Finish(overlay, screenSize);
}

} // namespace Tolva::Engine
