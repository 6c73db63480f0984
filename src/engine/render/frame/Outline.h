#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/frame/Shot.h"

#include <cstdint>
#include <vector>

namespace Tolva::Engine {

/// Strips one pixel wide along the silhouettes and creases of meshes, in world space, that fade outwards. Blended
/// over the finished meshes they smooth their edges for the price of the edge pixels alone, where multisampling or a
/// filter over the whole picture would be too slow.
class Outline {
public:
    void Clear();
    void Add(const Mesh& mesh, const glm::mat4& toWorld, const Viewpoint& viewpoint);

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint8_t> facesViewer;
};

} // namespace Tolva::Engine
