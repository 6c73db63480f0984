/*
 * Turns a profile into a triangle mesh by sweeping it round the Y axis over a grid of steps and
 * profile rows. TurnedShape::Build checks the size of the grid and hands over to Turner, which
 * works in two passes: it first collects the faces, noting their normals at the places their
 * corners touch, and then makes the vertices, whose normals blend those of neighbouring faces. The
 * first pass must be complete before the second starts, since a vertex may need a face that was
 * added later. from_json fills a shape from its description.
 */
#include "gameplay/board/skins/TurnedShape.h"

#include "engine/render/Mesh.h"
#include "engine/runtime/Json.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Tolva::Gameplay {
namespace {

// A grid has fewer than 2 triangles per point, so 8000 points give under 48,000 triangle corners.
// Even if no two shared a vertex, the indices would fit in 16 bits.
constexpr std::size_t MOST_GRID_POINTS = 8000;
// The board camera looks down by 30 degrees.
constexpr glm::vec3 TO_CAMERA{0, 0.5f, 0.866f};
constexpr glm::vec3 CAMERA_UP{0, 0.866f, -0.5f};

/// A point of the grid: its step round the shape, where a whole turn is the seam, and its point of the profile.
struct Corner {
    std::size_t step;
    std::size_t row;
};

struct Face {
    std::array<Corner, 3> corners;
    glm::vec3 normal;
};

// Good for one Build only: it refers to the shape without copying it, and Build moves its vertices
// away.
class Turner {
public:
    explicit Turner(const TurnedShape& shape)
        : shape(shape), steps(static_cast<std::size_t>(shape.lobes) * shape.outline.size()), rows(shape.profile.size()),
          facesAt(steps * rows), verticesAt((steps + 1) * rows) {
        for (std::size_t row = 0; row < rows; ++row) {
            min = glm::min(min, shape.profile[row]);
            max = glm::max(max, shape.profile[row]);
            distances.push_back(
                row == 0 ? 0 : distances.back() + glm::distance(shape.profile[row - 1], shape.profile[row]));
        }
    }

    std::shared_ptr<const Engine::Mesh> Build() {
        for (std::size_t row = 0; row + 1 < rows; ++row) {
            for (std::size_t step = 0; step < steps; ++step) {
                AddFace({Corner{step, row}, {step, row + 1}, {step + 1, row}});
                AddFace({Corner{step + 1, row}, {step, row + 1}, {step + 1, row + 1}});
            }
        }
        std::vector<std::uint16_t> indices;
        for (const Face& face : faces) {
            for (const Corner corner : face.corners) {
                indices.push_back(VertexFor(face, corner));
            }
        }
        return std::make_shared<const Engine::Mesh>(std::move(vertices), indices);
    }

private:
    /// The angle, in turns.
    float TurnsAt(Corner corner) const {
        const std::size_t count = shape.outline.size();
        const std::size_t lobe = corner.step / count;
        const float twist = shape.twist * static_cast<float>(corner.row);
        // With 4 lobes, no twist and an outline of 2 steps whose second is at 0.5, step 3 is lobe
        // 1 plus 0.5, so 1.5 / 4 = 0.375 turns.
        return (static_cast<float>(lobe) + shape.outline[corner.step % count].x + twist) /
               static_cast<float>(shape.lobes);
    }

    glm::vec3 PositionAt(Corner corner) const {
        const glm::vec2 point = shape.profile[corner.row];
        const glm::vec3 carving = shape.outline[corner.step % shape.outline.size()];
        // With radii from 1 to 2 and a radius factor of 0.9, a point at 2 moves to 1.8, one at 1.5
        // to 1.4, and one at 1 stays. If all radii are equal, the carving applies in full.
        const float share = max.x > min.x ? (point.x - min.x) / (max.x - min.x) : 1;
        const float radius = point.x - (1 - carving.y) * max.x * share;
        const float middle = (min.y + max.y) / 2;
        // The seam step wraps to step 0, so both ends of the ring land on exactly the same
        // position. The texture's angle isn't wrapped.
        const float angle = TurnsAt({corner.step % steps, corner.row}) * glm::two_pi<float>();
        return {radius * std::sin(angle), middle + (point.y - middle) * glm::mix(1.0f, carving.z, share),
                radius * std::cos(angle)};
    }

    /// The first and last points of a closed profile are one, and so is a whole row on the axis.
    std::size_t PlaceOf(Corner corner) const {
        // With a twist the last row is turned against the first, so their steps no longer match
        // and the rows stay apart.
        const std::size_t row = shape.profile[corner.row] == shape.profile.front() && shape.twist == 0 ? 0 : corner.row;
        return row * steps + (shape.profile[row].x == 0 ? 0 : corner.step % steps);
    }

    void AddFace(const std::array<Corner, 3>& corners) {
        const glm::vec3 points[] = {PositionAt(corners[0]), PositionAt(corners[1]), PositionAt(corners[2])};
        const glm::vec3 across = glm::cross(points[1] - points[0], points[2] - points[0]);
        // A row on the axis is a single point, so one triangle of each cell beside it collapses
        // and has no normal to give.
        if (glm::length(across) < 1e-7f) {
            return;
        }
        faces.push_back({corners, glm::normalize(across)});
        for (std::size_t i = 0; i < 3; ++i) {
            const float cosine = glm::dot(glm::normalize(points[(i + 1) % 3] - points[i]),
                                          glm::normalize(points[(i + 2) % 3] - points[i]));
            // Weighted by its angle, a flat side counts the same at a corner whether one or two of
            // its triangles meet there.
            facesAt[PlaceOf(corners[i])].emplace_back(faces.back().normal, std::acos(std::clamp(cosine, -1.0f, 1.0f)));
        }
    }

    glm::vec2 DecalUvAt(const Face& face, glm::vec3 position) const {
        // The far wall of a hole faces the camera too; asking for a z beyond the smallest radius
        // leaves it out. One corner decides for the whole face.
        const bool isInFront = PositionAt(face.corners[0]).z > min.x && glm::dot(face.normal, TO_CAMERA) > 0;
        if (!shape.mark || !isInFront) {
            return glm::vec2(-1);
        }
        const glm::vec2 offset(position.x, shape.mark->height - glm::dot(position, CAMERA_UP));
        // The centre of the mark gives 0.5, 0.5, and v grows downwards: with a size of 2, a point
        // 1 above the centre gets v = 0.
        return offset / shape.mark->size + 0.5f;
    }

    std::uint16_t VertexFor(const Face& face, Corner corner) {
        Engine::MeshVertex vertex{.position = PositionAt(corner), .normal = glm::vec3(0)};
        for (const glm::vec4 neighbour : facesAt[PlaceOf(corner)]) {
            // At 75 degrees, the sides of a plain 24-step ring, 15 degrees apart, blend, while a
            // flat top and an upright side, at 90, keep their edge. The slack absorbs rounding.
            if (glm::dot(glm::vec3(neighbour), face.normal) >= std::cos(glm::radians(shape.creaseAngle)) - 1e-5f) {
                vertex.normal += glm::vec3(neighbour) * neighbour.w;
            }
        }
        vertex.normal = glm::normalize(vertex.normal);
        vertex.uv = {TurnsAt(corner) * shape.paintRepeats, distances[corner.row] / distances.back()};
        vertex.decalUv = DecalUvAt(face, vertex.position);
        if (!shape.colors.empty()) {
            // Rows past the last colour take that one, which is how a single colour covers them
            // all.
            vertex.color = Engine::Color32::From(shape.colors[std::min(corner.row, shape.colors.size() - 1)]);
        }

        // Vertices of one grid point agree in position, uv and colour, so only the normal and the
        // decal uv are compared. The seam has a column of its own because its u differs from that
        // of step 0.
        std::vector<std::uint16_t>& made = verticesAt[corner.row * (steps + 1) + corner.step];
        for (const std::uint16_t index : made) {
            if (vertices[index].normal == vertex.normal && vertices[index].decalUv == vertex.decalUv) {
                return index;
            }
        }
        vertices.push_back(vertex);
        return made.emplace_back(static_cast<std::uint16_t>(vertices.size() - 1));
    }

    const TurnedShape& shape;
    const std::size_t steps;
    const std::size_t rows;
    glm::vec2 min = shape.profile.front();
    glm::vec2 max = min;
    std::vector<float> distances; // Along the profile.
    std::vector<Face> faces;
    std::vector<std::vector<glm::vec4>> facesAt; // For each place, the faces' normals and their angles there.
    std::vector<std::vector<std::uint16_t>> verticesAt;
    std::vector<Engine::MeshVertex> vertices;
};

} // namespace

std::shared_ptr<const Engine::Mesh> TurnedShape::Build() const {
    // Without the clamp, a negative lobe count would become a huge number in the cast.
    const std::size_t steps = static_cast<std::size_t>(std::max(lobes, 0)) * outline.size();
    if (profile.size() < 2 || steps < 3 || steps * profile.size() > MOST_GRID_POINTS) {
        throw std::invalid_argument("The turned shape has too few points, or too many");
    }
    return Turner(*this).Build();
}

// Only "profile" is required. Other absent keys leave the shape's value as it was, but a mark must
// give both its height and its size.
void from_json(const Engine::Json& json, TurnedShape& shape) {
    json.at("profile").get_to(shape.profile);
    shape.lobes = json.value("lobes", shape.lobes);
    shape.outline = json.value("outline", shape.outline);
    shape.twist = json.value("twist", shape.twist);
    shape.creaseAngle = json.value("creaseAngle", shape.creaseAngle);
    shape.paintRepeats = json.value("paintRepeats", shape.paintRepeats);
    if (const auto mark = json.find("mark"); mark != json.end()) {
        shape.mark = {mark->at("height").get<float>(), mark->at("size").get<float>()};
    }
}

} // namespace Tolva::Gameplay
