#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tolva::Engine {

class RenderTexture;
class Texture;
struct Material;

struct DrawVertex {
    glm::vec3 position{0};
    /// (0, 0) is the texture's top left.
    glm::vec2 uv{0};
    /// Multiplies the texture. Not premultiplied.
    Color32 color{255, 255, 255, 255};

    bool operator==(const DrawVertex&) const = default;
};

/// A rectangle by two opposite corners.
struct Box2 {
    glm::vec2 min{0};
    glm::vec2 max{0};

    bool operator==(const Box2&) const = default;
};

/// Flat, unlit triangles of either winding, drawn in the order in which they were added. Neighbours with the same
/// texture, material and clip become one batch. On the screen, positions are pixels from the bottom left.
/// Refill it every frame: the renderer finds out by itself what has changed.
class DrawList {
public:
    struct State {
        /// Null for plain colour, which is the cheapest to draw.
        std::shared_ptr<const Texture> texture{};
        /// Null for the ordinary look. Its colour tints; its own texture is not used.
        std::shared_ptr<const Material> material{};
        /// In the list's own coordinates.
        std::optional<Box2> clip{};

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Triangles that are drawn offscreen into `picture` before the list is drawn, so that the list can show them as
    /// one textured rectangle. `content` spans (0, 0) to `size` in its own coordinates, as a screen does, and its
    /// picture is that much at the picture's own resolution.
    struct Layer;

    static constexpr Box2 WHOLE_TEXTURE{{0, 0}, {1, 1}};

    DrawList();
    DrawList(DrawList&&) noexcept;
    DrawList& operator=(DrawList&&) noexcept;
    ~DrawList();

    /// Forgets the triangles, the state and the layers, and lets go of all that they held (textures, materials,
    /// pictures), but keeps the memory.
    void Clear();

    /// Each applies to what is added afterwards.
    void SetTexture(std::shared_ptr<const Texture> texture) { state.texture = std::move(texture); }
    void SetMaterial(std::shared_ptr<const Material> material) { state.material = std::move(material); }
    void SetClip(std::optional<Box2> clip) { state.clip = clip; }
    const State& CurrentState() const { return state; }

    /// An upright rectangle; `uv.min` is shown at its top left.
    void AddRect(const Box2& box, const Color& color, const Box2& uv = WHOLE_TEXTURE);
    /// Corners in the order bottom left, bottom right, top right, top left.
    void AddQuad(const std::array<glm::vec3, 4>& corners, const Color& color, const Box2& uv = WHOLE_TEXTURE);
    void AddQuad(const std::array<DrawVertex, 4>& corners);
    /// `newIndices` count from the first of `newVertices`.
    void AddTriangles(std::span<const DrawVertex> newVertices, std::span<const std::uint16_t> newIndices);

    /// Adds the triangles of another list, with their opacity scaled and their clips narrowed to the current one.
    /// Its layers are not taken.
    void Append(const DrawList& other, float opacity);
    /// Moves every triangle and clip by `offset`; layers' contents stay as they are.
    void Translate(glm::vec2 offset);
    /// A new, empty layer, whose picture, size and content are to be set before the list is drawn. It keeps the memory
    /// of the one that last had its place.
    Layer& AddLayer();
    /// Takes back the layer added last, as when what it holds turns out to need no picture, and lets go of all that it
    /// held. Throws `std::logic_error` when there is none.
    void DropLastLayer();

    bool IsEmpty() const { return indices.empty(); }
    std::span<const DrawVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }
    /// In the order in which they were added. A layer's own layers are in its content.
    std::span<const std::unique_ptr<Layer>> Layers() const { return {layers.data(), layerCount}; }

private:
    State state;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<std::unique_ptr<Layer>> layers; // Kept from frame to frame; only the first `layerCount` are in use.
    std::size_t layerCount = 0;
};

struct DrawList::Layer {
    std::shared_ptr<RenderTexture> picture;
    glm::vec2 size{0};
    DrawList content;

    /// Empties it, and keeps the memory of its content.
    void Release();
};

} // namespace Tolva::Engine
