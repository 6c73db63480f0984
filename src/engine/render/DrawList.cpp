#include "engine/render/DrawList.h"

#include <stdexcept>

namespace Tolva::Engine {

void DrawList::Clear() {
    state = {};
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::AddRect(const Box2& box, const Color& color, const Box2& uv) {
    AddQuad({glm::vec3(box.min, 0), {box.max.x, box.min.y, 0}, {box.max, 0}, {box.min.x, box.max.y, 0}}, color, uv);
}

void DrawList::AddQuad(const std::array<glm::vec3, 4>& corners, const Color& color, const Box2& uv) {
    const Color32 packed = Color32::From(color);
    AddQuad({DrawVertex{corners[0], {uv.min.x, uv.max.y}, packed},
             {corners[1], uv.max, packed},
             {corners[2], {uv.max.x, uv.min.y}, packed},
             {corners[3], uv.min, packed}});
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners) {
    static constexpr std::uint16_t QUAD[] = {0, 1, 2, 0, 2, 3};
    if ((corners[0].color.a | corners[1].color.a | corners[2].color.a | corners[3].color.a) != 0) {
        AddTriangles(corners, QUAD);
    }
}

void DrawList::AddTriangles(std::span<const DrawVertex> newVertices, std::span<const std::uint16_t> newIndices) {
    bool isValid = newIndices.size() % 3 == 0;
    for (const std::uint16_t index : newIndices) {
        isValid = isValid && index < newVertices.size();
    }
    if (!isValid) {
        throw std::invalid_argument("The indices do not make triangles of these vertices");
    }
    if (newIndices.empty()) {
        return;
    }
    if (batches.empty() || batches.back().state != state) {
        batches.push_back({state, static_cast<std::uint32_t>(indices.size()), 0});
    }
    batches.back().indexCount += static_cast<std::uint32_t>(newIndices.size());
    for (const std::uint16_t index : newIndices) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    }
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
}

} // namespace Tolva::Engine
