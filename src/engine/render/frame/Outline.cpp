/*
 * Builds blended strips along the edges where a mesh meets its background or folds. `Add` first
 * marks which faces look at the viewer, then picks edges by comparing the two faces beside each.
 * Strips of several meshes gather in the same buffers until `Clear`.
 */
#include "engine/render/frame/Outline.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Tolva::Engine {
namespace {

/// How far a strip is lifted towards the viewer, in pixels, so that the face beside a crease does not hide it.
constexpr float CREASE_LIFT = 4;

} // namespace

void Outline::Clear() {
    vertices.clear();
    indices.clear();
}

void Outline::Add(const Mesh& mesh, const glm::mat4& toWorld, const Viewpoint& viewpoint) {
    // A flattened mesh has no inverse matrix, which the next steps need.
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < 1e-12f) {
        return;
    }
    const glm::mat4 toLocal = glm::affineInverse(toWorld);
    const glm::mat3 normalToWorld = glm::transpose(glm::mat3(toLocal));
    // With w = 0 the planes are tested against a direction, with w = 1 against a point.
    const glm::vec4 localEye =
        toLocal * (viewpoint.isOrthographic ? glm::vec4(viewpoint.toViewer, 0) : glm::vec4(viewpoint.eye, 1));

    facesViewer.resize(mesh.Planes().size());
    for (std::size_t i = 0; i < facesViewer.size(); ++i) {
        facesViewer[i] = glm::dot(mesh.Planes()[i], localEye) > 0;
    }

    const auto place = [&](std::uint16_t index) {
        MeshVertex vertex = mesh.Vertices()[index];
        vertex.position = toWorld * glm::vec4(vertex.position, 1);
        vertex.normal = normalToWorld * vertex.normal;
        return vertex;
    };
    for (const Mesh::Edge& edge : mesh.Edges()) {
        const bool isLeftSeen = facesViewer[edge.left];
        const bool isSilhouette = facesViewer[edge.left] != facesViewer[edge.right];
        if (!isSilhouette && !(isLeftSeen && edge.isCrease)) {
            continue;
        }
        // The seen face lends its vertices. The ends swap when that is the right face, so that
        // `across` points away from it.
        MeshVertex from = place(isLeftSeen ? edge.from : edge.rightTo);
        MeshVertex to = place(isLeftSeen ? edge.to : edge.rightFrom);

        const glm::vec3 toEye = viewpoint.isOrthographic ? viewpoint.toViewer : viewpoint.eye - from.position;
        const glm::vec3 across = glm::cross(to.position - from.position, toEye);
        // An edge without length, or seen end on, has no sideways direction to normalise.
        if (glm::dot(across, across) < 1e-16f) {
            continue;
        }
        if (!isSilhouette) {
            from.position += toEye * (viewpoint.pixelSize * CREASE_LIFT);
            to.position += toEye * (viewpoint.pixelSize * CREASE_LIFT);
        }
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back(to);
        vertices.push_back(from);
        // In perspective `toEye` is as long as the distance: at distance 10 and a pixel size of
        // 0.001 the strip is 0.01 wide.
        const glm::vec3 outwards = glm::normalize(across) * (viewpoint.pixelSize * glm::length(toEye));
        for (MeshVertex* vertex : {&from, &to}) {
            vertex->position += outwards;
            vertex->color.a = 0;
            vertices.push_back(*vertex);
        }
        // The corners are `to`, `from`, then both moved outwards in the order `from`, `to`, so the
        // two triangles share the diagonal from the first to the third.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

} // namespace Tolva::Engine
