/*
 * Builds an immutable mesh with what outline finding needs. The constructor checks the indices,
 * moves triangles under the decal to the front, drops those without area and records a plane for
 * each one kept. `FindEdges` then pairs up the sides of neighbouring triangles, so it needs the
 * final indices and planes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace Tolva::Engine {
namespace {

using Triangle = std::array<std::uint16_t, 3>;

/// For each vertex, the first one at the same place.
std::vector<std::uint16_t> Weld(std::span<const MeshVertex> vertices) {
    std::map<std::array<int, 3>, std::uint16_t> firstAt;
    std::vector<std::uint16_t> welded;
    for (const MeshVertex& vertex : vertices) {
        // The odd offset keeps round coordinates away from the borders between cells.
        const glm::ivec3 cell(glm::floor(vertex.position * 8192.0f + 0.37f));
        // `try_emplace` keeps the earlier entry when the cell is taken, so a repeated position
        // yields the first vertex's index.
        welded.push_back(
            firstAt.try_emplace({cell.x, cell.y, cell.z}, static_cast<std::uint16_t>(welded.size())).first->second);
    }
    return welded;
}

} // namespace

Mesh::Mesh(std::vector<MeshVertex> newVertices, std::span<const std::uint16_t> newIndices)
    : vertices(std::move(newVertices)) {
    // The number of triangles is limited too, because edges store triangle numbers in 16 bits.
    if (newIndices.size() % 3 != 0 || newIndices.size() / 3 > std::numeric_limits<std::uint16_t>::max() ||
        std::ranges::any_of(newIndices, [&](std::uint16_t index) { return index >= vertices.size(); })) {
        throw std::invalid_argument("The indices do not make triangles of these vertices");
    }
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i < newIndices.size(); i += 3) {
        triangles.push_back({newIndices[i], newIndices[i + 1], newIndices[i + 2]});
    }
    const auto isUnderDecal = [&](const Triangle& triangle) {
        const glm::vec2 a = vertices[triangle[0]].decalUv;
        const glm::vec2 b = vertices[triangle[1]].decalUv;
        const glm::vec2 c = vertices[triangle[2]].decalUv;
        const glm::vec2 from = glm::min(a, glm::min(b, c));
        const glm::vec2 to = glm::max(a, glm::max(b, c));
        // Tests the triangle's bounding box against the unit square. With the default of -1 at
        // every corner, `to` is -1 and the test fails.
        return from.x < 1 && from.y < 1 && to.x > 0 && to.y > 0;
    };
    // Stable, so that triangles keep their given order within each group.
    std::ranges::stable_partition(triangles, isUnderDecal);

    for (const Triangle& triangle : triangles) {
        const glm::vec3 a = vertices[triangle[0]].position;
        const glm::vec3 across = glm::cross(vertices[triangle[1]].position - a, vertices[triangle[2]].position - a);
        // Normalising a zero cross product would divide by zero. Skipping plane and indices
        // together keeps plane i with triangle i.
        if (glm::length(across) > 1e-7f) {
            const glm::vec3 normal = glm::normalize(across);
            // For a normal of (0, 1, 0) through y = 2 the offset is -2, so a point at y = 3 gives
            // 1: positive is outside.
            planes.emplace_back(normal, -glm::dot(normal, a));
            indices.insert(indices.end(), triangle.begin(), triangle.end());
            decalIndexCount += isUnderDecal(triangle) ? 3 : 0;
        }
    }
    if (!vertices.empty()) {
        // Starts from a real vertex, as starting from zero would stretch the box to the origin.
        bounds = {vertices[0].position, vertices[0].position};
    }
    for (const MeshVertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    FindEdges();
}

void Mesh::FindEdges() {
    const std::vector<std::uint16_t> welded = Weld(vertices);
    const auto keyOf = [&](std::uint16_t from, std::uint16_t to) {
        return static_cast<std::uint32_t>(welded[from]) << 16 | welded[to];
    };
    // Directed edges still waiting for their other side. Those left at the end, such as the rim of
    // an open sheet, are not stored.
    std::unordered_map<std::uint32_t, Edge> unpaired;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const auto triangle = static_cast<std::uint16_t>(i / 3);
        const std::uint16_t from = indices[i];
        // The third corner leads back to the first: from i = 5 to 3.
        const std::uint16_t to = indices[i % 3 == 2 ? i - 2 : i + 1];
        // Neighbours with the same winding run along their common edge in opposite directions,
        // hence the swapped key.
        const auto opposite = unpaired.find(keyOf(to, from));
        if (opposite == unpaired.end()) {
            unpaired[keyOf(from, to)] = {from, to, triangle, 0, 0, 0, false};
            continue;
        }
        Edge edge = opposite->second;
        unpaired.erase(opposite);
        edge.right = triangle;
        edge.rightFrom = to;
        edge.rightTo = from;
        edge.isCrease = glm::dot(vertices[edge.from].normal, vertices[to].normal) < 0.98f;
        // A flat or hollow edge is never a silhouette that can be seen.
        const glm::vec3 opposing = vertices[indices[i - i % 3 + (i + 2) % 3]].position;
        // Hollow means that the right triangle's third corner lies in front of the left one's
        // plane.
        const bool isHollow = glm::dot(planes[edge.left], glm::vec4(opposing, 1)) > 1e-5f;
        const bool isFlat = glm::dot(glm::vec3(planes[edge.left]), glm::vec3(planes[edge.right])) > 0.99999f;
        // Creases are kept even when flat or hollow.
        if (edge.isCrease || !(isFlat || isHollow)) {
            edges.push_back(edge);
        }
    }
}

} // namespace Tolva::Engine
