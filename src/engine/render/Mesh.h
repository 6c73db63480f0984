#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/ResourceId.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Tolva::Engine {

struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    /// Where the vertex lies on the material's decal. Only triangles that reach into 0..1 pay for one.
    glm::vec2 decalUv{-1};
    /// Multiplies the material's colour. Not premultiplied.
    Color32 color{255, 255, 255, 255};
};

/// An axis-aligned box.
struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
};

/// Triangles, counter-clockwise as seen from outside. A mesh never changes and is held by a `shared_ptr`.
class Mesh {
public:
    /// An edge and the triangles on its two sides, for finding outlines. `from` -> `to` is the order in `left`.
    struct Edge {
        std::uint16_t from, to;
        std::uint16_t left, right;
        /// The same two points as the vertices of `right`, which differ along a crease or a seam.
        std::uint16_t rightFrom, rightTo;
        bool isCrease;
    };

    /// Drops triangles without area. Throws `std::invalid_argument` if the indices do not make whole triangles.
    Mesh(std::vector<MeshVertex> vertices, std::span<const std::uint16_t> indices);

    std::uint64_t Id() const { return id; }
    std::span<const MeshVertex> Vertices() const { return vertices; }
    /// The triangles under the decal come first.
    std::span<const std::uint16_t> Indices() const { return indices; }
    int DecalIndexCount() const { return decalIndexCount; }
    const Bounds& LocalBounds() const { return bounds; }
    /// Each triangle's plane: its normal, and the offset that makes the dot product with a point on it 0.
    std::span<const glm::vec4> Planes() const { return planes; }
    /// The edges that can be part of an outline.
    std::span<const Edge> Edges() const { return edges; }

private:
    void FindEdges();

    std::uint64_t id = NextResourceId();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    int decalIndexCount = 0;
    Bounds bounds;
    std::vector<glm::vec4> planes;
    std::vector<Edge> edges;
};

} // namespace Tolva::Engine
