/*
 * Generates the fixed meshes of the board by turning profiles, lists of radius and height, about
 * the vertical axis. Each mesh sits in a function-local static, so the first call builds it, even
 * with several threads calling, and later calls share it. The shadows are then turned or shifted
 * by Transformed. The shadow material is made anew on each call.
 */
#include "gameplay/board/skins/BoardMeshes.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "gameplay/board/skins/TurnedShape.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace Tolva::Gameplay::BoardMeshes {
namespace {

using Engine::Color;
using MeshPointer = std::shared_ptr<const Engine::Mesh>;

constexpr float STICK_RADIUS = 0.1f;
constexpr float SLOT_HEIGHT = 0.365f;
constexpr float BASE_HEIGHT = 0.155f;
constexpr int STICK_SIDES = 10;

constexpr Color Shade(float alpha) {
    return {1, 1, 1, alpha};
}

// The indices are kept as they are, so the matrix must not mirror, or the winding would flip.
MeshPointer Transformed(const Engine::Mesh& mesh, const glm::mat4& matrix) {
    std::vector<Engine::MeshVertex> vertices(mesh.Vertices().begin(), mesh.Vertices().end());
    for (Engine::MeshVertex& vertex : vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        // The 3x3 part drops the translation, which must not bend a normal. Using the matrix
        // itself is right for rotations and even scaling; uneven scaling would need its inverse
        // transpose.
        vertex.normal = glm::normalize(glm::mat3(matrix) * vertex.normal);
    }
    return std::make_shared<const Engine::Mesh>(std::move(vertices), mesh.Indices());
}

} // namespace

MeshPointer StickBase() {
    static const MeshPointer MESH = TurnedShape{.profile = {{0, BASE_HEIGHT},
                                                            {0.4f, BASE_HEIGHT},
                                                            {0.51f, 0.138f},
                                                            {0.565f, 0.085f},
                                                            {0.56f, 0.03f},
                                                            {0.51f, 0}},
                                                .lobes = 32}
                                        .Build();
    return MESH;
}

// An open tube with no end faces. Tiles placed 0.365 apart meet edge to edge.
MeshPointer StickTile() {
    static const MeshPointer MESH =
        TurnedShape{.profile = {{STICK_RADIUS, SLOT_HEIGHT}, {STICK_RADIUS, 0}}, .lobes = STICK_SIDES}.Build();
    return MESH;
}

// Shares the tile's radius and number of sides, so that the two meet flush. It rises to 0.59,
// which is 0.225 more than a slot.
MeshPointer StickTip() {
    static const MeshPointer MESH = TurnedShape{.profile = {{0, 0.59f},
                                                            {0.05f, 0.577f},
                                                            {0.087f, 0.54f},
                                                            {STICK_RADIUS, 0.49f},
                                                            {STICK_RADIUS, 0.46f},
                                                            {STICK_RADIUS, 0}},
                                                .lobes = STICK_SIDES}
                                        .Build();
    return MESH;
}

// At 0.27 tall it clears the 0.225 by which the tip outgrows its slot.
MeshPointer StickCap() {
    static const MeshPointer MESH = TurnedShape{.profile = {{0, 0.27f},
                                                            {0.1f, 0.255f},
                                                            {0.19f, 0.205f},
                                                            {0.255f, 0.13f},
                                                            {0.28f, 0.06f},
                                                            {0.26f, 0.01f},
                                                            {0.18f, -0.02f}},
                                                .colors = {Color::Hex(0xFFD23C)},
                                                .lobes = 20}
                                        .Build();
    return MESH;
}

// Built flat, at full strength at radius 0.36 and gone at 0.5, then stood up by 90 degrees about
// X: (0.5, 0.012, 0) becomes (0.5, 0, 0.012).
MeshPointer RingShadow() {
    static const MeshPointer MESH = Transformed(
        *TurnedShape{.profile = {{0.36f, 0.012f}, {0.5f, 0.012f}}, .colors = {Shade(1), Shade(0)}, .lobes = 16}.Build(),
        glm::rotate(glm::mat4(1), glm::radians(90.0f), {1, 0, 0}));
    return MESH;
}

// The shift of 0.12 and 0.1 moves the centre by about 0.156, so the hole of radius 0.3 reaches at
// most 0.456 from the origin and stays under the base, whose foot has radius 0.51. The lift of
// 0.002 keeps the shadow off ground drawn at height 0.
MeshPointer ColumnShadow() {
    // It falls away from the light. The middle is left out, as the base hides it.
    static const MeshPointer MESH =
        Transformed(*TurnedShape{.profile = {{0.3f, 0}, {0.5f, 0}, {0.6f, 0}, {0.71f, 0}, {0.82f, 0}},
                                 .colors = {Shade(1), Shade(0.85f), Shade(0.5f), Shade(0.15f), Shade(0)},
                                 .lobes = 20}
                         .Build(),
                    glm::translate(glm::mat4(1), {0.12f, 0.002f, 0.1f}));
    return MESH;
}

std::shared_ptr<Engine::Material> ColumnShadowMaterial() {
    return std::make_shared<Engine::Material>(
        Engine::Material{.color = Color::Hex(0x4A1F3C, 0.42f), .blend = Engine::BlendMode::Alpha});
}

} // namespace Tolva::Gameplay::BoardMeshes
