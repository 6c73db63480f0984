/*
 * Paints tiny throwaway shots so that shader programs are compiled before a real frame needs them.
 * Programs compiles on first use, so each step picks a material that asks for another mix of
 * features. The pixels are discarded; what lasts is the state inside the painter, which must
 * therefore be the one that draws later.
 */
#include "engine/render/gl/WarmUp.h"

#include "engine/render/Material.h"
#include "engine/render/gl/Painter.h"

namespace Tolva::Engine::Gl {
namespace {

constexpr PixelBox SCRAP{{0, 0}, {8, 8}};

/// One triangle with two sides, which gives it an outline.
std::shared_ptr<const Mesh> Leaf() {
    const std::uint16_t indices[] = {0, 1, 2, 0, 2, 1};
    return std::make_shared<const Mesh>(std::vector<MeshVertex>{{.position = {0, 0, 0}, .decalUv = {0, 0}},
                                                                {.position = {1, 0, 0}, .decalUv = {1, 0}},
                                                                {.position = {0, 1, 0}, .decalUv = {0, 1}}},
                                        indices);
}

std::shared_ptr<const Texture> Blank(Sampling sampling) {
    return std::make_shared<const Texture>(Bitmap({128, 128}), sampling);
}

} // namespace

// `step` indexes the materials directly and has to lie between 0 and WARM_UP_STEPS - 1.
void WarmUp(Painter& painter, int step) {
    const auto decal = Blank({TextureFilter::Mipmapped});
    const auto paint = Blank({TextureFilter::Mipmapped, true});
    const Material materials[WARM_UP_STEPS] = {
        {.shader = Shader::Glossy},
        {.shader = Shader::Glossy, .decal = decal},
        {.blend = BlendMode::Alpha},
        {.blend = BlendMode::Alpha, .texture = Blank({})},
        {.shader = Shader::Glossy, .texture = paint, .decal = decal},
        {.shader = Shader::Glossy, .texture = paint},
    };
    const Material& material = materials[step];
    const std::shared_ptr<const Mesh> mesh = Leaf();
    DrawList billboard;

    Shot shot;
    shot.viewpoint.size = SCRAP.max;
    // A textured unlit material is painted as a batch from a draw list, the others as a mesh.
    if (material.shader == Shader::Unlit && material.texture) {
        billboard.SetTexture(material.texture);
        billboard.AddRect({{0, 0}, {1, 1}}, {});
        // One batch without and one with the depth test, so that both ways of drawing are
        // exercised.
        for (const bool isDepthTested : {false, true}) {
            // The shot stores pointers to the list, its batches, the mesh and the material, so
            // these locals have to outlive the Paint call, and the list must be finished before
            // this.
            shot.inFront.push_back({&billboard, billboard.Batches().data(), glm::mat4(1), SCRAP, SCRAP, isDepthTested});
        }
    } else {
        (material.blend == BlendMode::Opaque ? shot.opaque : shot.blended)
            .push_back({{&mesh, &material, glm::mat4(1)}, SCRAP});
    }
    // The temporary target lives until Paint returns. The damage covers all of it, so nothing is
    // skipped as unchanged.
    painter.Paint(shot, Target(SCRAP.max, PixelFormat::Fastest()), SCRAP, 0);
}

} // namespace Tolva::Engine::Gl
