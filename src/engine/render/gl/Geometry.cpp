/*
 * Puts vertices and indices into GL buffers and records in a vertex array how the shaders read
 * them. Upload binds the vertex array and both buffers, and the Describe functions rely on those
 * bindings, so it must come first. Drawing then needs only the vertex array.
 */
#include "engine/render/gl/Geometry.h"

namespace Tolva::Engine::Gl {
namespace {

// The locations in the shaders' sources.
enum Attribute : GLuint { POSITION, UV, COLOR, NORMAL, DECAL_UV };

template <typename Vertex>
void Describe(Attribute attribute, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Colours are stored as bytes and normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, components, attribute == COLOR ? GL_UNSIGNED_BYTE : GL_FLOAT, attribute == COLOR,
                          sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <typename Vertex>
void DescribeShared() {
    Describe<Vertex>(POSITION, 3, offsetof(Vertex, position));
    Describe<Vertex>(UV, 2, offsetof(Vertex, uv));
    Describe<Vertex>(COLOR, 4, offsetof(Vertex, color));
}

void DescribeMeshVertex() {
    DescribeShared<MeshVertex>();
    Describe<MeshVertex>(NORMAL, 3, offsetof(MeshVertex, normal));
    Describe<MeshVertex>(DECAL_UV, 2, offsetof(MeshVertex, decalUv));
}

} // namespace

// A mesh has 16-bit indices, while both Stream functions upload 32-bit ones, for which indexSize
// keeps its default.
Geometry::Geometry(const Mesh& mesh) : indexSize(sizeof(std::uint16_t)) {
    Upload(std::as_bytes(mesh.Vertices()), std::as_bytes(mesh.Indices()), GL_STATIC_DRAW);
    DescribeMeshVertex();
}

void Geometry::Stream(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) {
    Upload(std::as_bytes(vertices), std::as_bytes(indices), GL_STREAM_DRAW);
    DescribeMeshVertex();
}

void Geometry::Stream(const DrawList& list) {
    Upload(std::as_bytes(list.Vertices()), std::as_bytes(list.Indices()), GL_STREAM_DRAW);
    DescribeShared<DrawVertex>();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout);
    // GL takes the start in bytes: index 6 is at byte 12 with 16-bit indices and at 24 with 32-bit
    // ones.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount),
                   indexSize == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * indexSize));
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage) {
    // Bound first, because a vertex array remembers its index buffer; otherwise the binding below
    // would change whichever array was bound before.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size()), indices.data(), usage);
}

} // namespace Tolva::Engine::Gl
