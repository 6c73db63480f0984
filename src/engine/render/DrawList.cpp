/*
 * Collects triangles into shared vertex and index arrays, cut into batches wherever the drawing
 * state changes. Rectangles and quads end in `AddTriangles`, as does `Append`, so that is the one
 * place that checks indices and opens batches. Layers are pooled: clearing or dropping empties
 * them but leaves the objects for `AddLayer` to hand out again.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Tolva::Engine {

// These four are defined here because `Layer` holds a `DrawList` by value and so is still
// incomplete inside the class.
DrawList::DrawList() = default;
DrawList::DrawList(DrawList&&) noexcept = default;
DrawList& DrawList::operator=(DrawList&&) noexcept = default;
DrawList::~DrawList() = default;

void DrawList::Clear() {
    state = {};
    vertices.clear();
    indices.clear();
    batches.clear();
    // Layers past `layerCount` were released when they were dropped. Releasing clears the content,
    // and with it any nested layers.
    for (std::size_t i = 0; i < layerCount; ++i) {
        layers[i]->Release();
    }
    layerCount = 0;
}

// `other` must be a different list, as its arrays are read while this one's grow.
void DrawList::Append(const DrawList& other, float opacity) {
    // In runs of whole quads, so that the local indices stay small, and nothing is allocated for them.
    constexpr std::size_t QUAD = 6;
    constexpr std::array<std::uint16_t, QUAD> LOCAL{0, 1, 2, 3, 4, 5};
    std::array<DrawVertex, QUAD> faded;
    const State outer = state;
    for (const Batch& batch : other.batches) {
        state = batch.state;
        if (outer.clip) {
            // A batch without a clip takes the outer one. Otherwise the two intersect: (0,
            // 0)-(100, 50) within (20, 10)-(200, 40) gives (20, 10)-(100, 40).
            const Box2 inner = batch.state.clip.value_or(*outer.clip);
            state.clip = Box2{glm::max(inner.min, outer.clip->min), glm::min(inner.max, outer.clip->max)};
        }
        const auto batchIndices = other.Indices().subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t first = 0; first < batchIndices.size(); first += QUAD) {
            const std::size_t count = std::min(QUAD, batchIndices.size() - first);
            for (std::size_t i = 0; i < count; ++i) {
                // Each index gets its own copy of the vertex, so a quad of 4 vertices arrives here
                // as 6.
                faded[i] = other.vertices[batchIndices[first + i]];
                faded[i].color.a = static_cast<std::uint8_t>(std::lround(faded[i].color.a * opacity));
            }
            AddTriangles(std::span(faded).first(count), std::span(LOCAL).first(count));
        }
    }
    state = outer;
}

void DrawList::Translate(glm::vec2 offset) {
    for (DrawVertex& vertex : vertices) {
        vertex.position += glm::vec3(offset, 0);
    }
    for (Batch& batch : batches) {
        if (batch.state.clip) {
            batch.state.clip = Box2{batch.state.clip->min + offset, batch.state.clip->max + offset};
        }
    }
    // The current clip moves too, so that triangles added next are cut in line with those already
    // here.
    if (state.clip) {
        state.clip = Box2{state.clip->min + offset, state.clip->max + offset};
    }
}

DrawList::Layer& DrawList::AddLayer() {
    if (layerCount == layers.size()) {
        layers.push_back(std::make_unique<Layer>());
    }
    // The layer is held by pointer, so the reference survives growth of the vector.
    return *layers[layerCount++];
}

void DrawList::DropLastLayer() {
    if (layerCount == 0) {
        throw std::logic_error("The list has no layer to drop");
    }
    layers[--layerCount]->Release();
}

void DrawList::Layer::Release() {
    picture.reset();
    size = glm::vec2(0);
    content.Clear();
}

void DrawList::AddRect(const Box2& box, const Color& color, const Box2& uv) {
    AddQuad({glm::vec3(box.min, 0), {box.max.x, box.min.y, 0}, {box.max, 0}, {box.min.x, box.max.y, 0}}, color, uv);
}

void DrawList::AddQuad(const std::array<glm::vec3, 4>& corners, const Color& color, const Box2& uv) {
    const Color32 packed = Color32::From(color);
    // Positions grow upwards but v grows downwards, so the bottom corners take `uv.max.y`.
    AddQuad({DrawVertex{corners[0], {uv.min.x, uv.max.y}, packed},
             {corners[1], uv.max, packed},
             {corners[2], {uv.max.x, uv.min.y}, packed},
             {corners[3], uv.min, packed}});
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners) {
    static constexpr std::uint16_t QUAD[] = {0, 1, 2, 0, 2, 3};
    // The combined bits are 0 only if all four alphas are, and such a quad would not show.
    if ((corners[0].color.a | corners[1].color.a | corners[2].color.a | corners[3].color.a) != 0) {
        AddTriangles(corners, QUAD);
    }
}

void DrawList::AddTriangles(std::span<const DrawVertex> newVertices, std::span<const std::uint16_t> newIndices) {
    // Checked before anything is stored, so a throw leaves the list as it was.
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
    // Textures and materials compare by pointer, so equal but separate materials do not share a
    // batch.
    if (batches.empty() || batches.back().state != state) {
        batches.push_back({state, static_cast<std::uint32_t>(indices.size()), 0});
    }
    batches.back().indexCount += static_cast<std::uint32_t>(newIndices.size());
    for (const std::uint16_t index : newIndices) {
        // Must come before the vertices are added: with 8 already held, index 2 becomes 10.
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    }
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
}

} // namespace Tolva::Engine
