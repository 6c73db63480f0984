#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Tolva::Engine::Gl {

/// Indexed triangles in GL buffers, laid out as the shaders expect them.
class Geometry {
public:
    /// For good.
    explicit Geometry(const Mesh& mesh);
    /// Empty, to be filled anew for every use.
    Geometry() = default;

    void Stream(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices);
    void Stream(const DrawList& list);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage);

    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
    std::size_t indexSize = sizeof(std::uint32_t);
};

} // namespace Tolva::Engine::Gl
