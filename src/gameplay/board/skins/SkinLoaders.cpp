/*
 * Turns JSON skin files into the settings objects for rings, sticks and backgrounds. LoadRings
 * combines one surface from the skin with the looks in the shared palette file, LoadStick uses the
 * surface as it is, and LoadBackground builds a template with an optional skeleton animation.
 * Paints, marks and the background's sketch are rasterised during the load, while the background's
 * picture and its moving parts stay vector images. Register ties each settings type to its loader.
 */
#include "gameplay/board/skins/SkinLoaders.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Svg.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Json.h"
#include "gameplay/board/skins/TurnedShape.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Tolva::Gameplay::SkinLoaders {
namespace {

using Engine::AssetFiles;
using Engine::Color;
using Engine::Json;
using Engine::Material;

constexpr glm::ivec2 MARK_PIXELS{128};
/// A paint is drawn in hundredths of a world unit.
constexpr float PAINT_PIXELS_PER_UNIT = 1.5f;
constexpr float SKETCH_HEIGHT = 270;

std::shared_ptr<const Engine::Svg> ReadSvg(const AssetFiles& files, const Json& name) {
    return std::make_shared<const Engine::Svg>(files.Read(name.get<std::string>()));
}

/// Powers of two repeat and halve cleanly.
std::shared_ptr<const Engine::Texture> ReadPaint(const AssetFiles& files, const Json& name) {
    // The art's size is scaled by 1.5 and each side is then rounded up on its own: 100 by 60 gives
    // 150 by 90, and so a texture of 256 by 128.
    const auto art = ReadSvg(files, name);
    const glm::uvec2 wanted(art->Size() * PAINT_PIXELS_PER_UNIT);
    return std::make_shared<const Engine::Texture>(art->Rasterise({std::bit_ceil(wanted.x), std::bit_ceil(wanted.y)}),
                                                   Engine::Sampling{Engine::TextureFilter::Mipmapped, true},
                                                   Engine::PixelLifetime::UntilUploaded);
}

// Each key is optional: a skin may leave out its colour, gloss and metal and get the defaults, and
// without a paint the texture stays unset.
Material ReadSurface(const AssetFiles& files, const Json& skin) {
    Material surface{.shader = Engine::Shader::Glossy, .color = skin.value("color", Color{})};
    surface.SetFloat("_Gloss", skin.value("gloss", 1.0f));
    surface.SetFloat("_Metal", skin.value("metal", 0.0f));
    if (skin.contains("paint")) {
        surface.texture = ReadPaint(files, skin.at("paint"));
    }
    return surface;
}

// Takes the surface by value, so each look changes its own copy, while the copies share one paint
// texture. The look's colour replaces the skin's.
std::shared_ptr<Material> Dress(const AssetFiles& files, Material surface, const Json& look) {
    const auto markColor = look.at("markColor").get<Color>();
    surface.color = look.at("color").get<Color>();
    surface.decal = std::make_shared<const Engine::Texture>(ReadSvg(files, look.at("mark"))->Rasterise(MARK_PIXELS),
                                                            Engine::Sampling{Engine::TextureFilter::Mipmapped},
                                                            Engine::PixelLifetime::UntilUploaded);
    surface.SetVector("_DecalColor", {markColor.r, markColor.g, markColor.b, markColor.a});
    return std::make_shared<Material>(std::move(surface));
}

// Fills in the template while it can still be changed. The animation and bone names are checked
// here, so that a wrong one fails the load and not a later frame.
void ReadAnimation(const AssetFiles& files, const Json& skin, BackgroundTemplate& background) {
    const auto skeleton = std::make_shared<const Engine::Skeleton>(skin.at("skeleton").get<Engine::Skeleton>());
    background.skeleton = skeleton;
    background.animationName = skin.at("animation").at("name").get<std::string>();
    background.loop = skin.at("animation").value("loop", true);
    if (!skeleton->animations.contains(background.animationName)) {
        throw std::runtime_error("The background has no animation \"" + background.animationName + "\"");
    }
    for (const Json& part : skin.at("parts")) {
        const auto bone = part.at("bone").get<std::string>();
        if (std::ranges::find(skeleton->bones, bone, &Engine::Skeleton::Bone::name) == skeleton->bones.end()) {
            throw std::runtime_error("The background has no bone \"" + bone + "\"");
        }
        // Kept in file order, which is the drawing order.
        background.parts.push_back({ReadSvg(files, part.at("image")), bone, part.at("size").get<glm::vec2>(),
                                    part.value("offset", glm::vec2(0))});
    }
}

} // namespace

std::shared_ptr<RingsSkinSettings> LoadRings(const AssetFiles& files, const std::string& name) {
    const Json skin = files.ReadJson(name);
    const Json palette = files.ReadJson("tunables/rings.json");
    // Read once, outside the loop, so that the paint is rasterised a single time for all the
    // colours.
    const Material surface = ReadSurface(files, skin);

    auto settings = std::make_shared<RingsSkinSettings>();
    settings->id = skin.at("id").get<std::string>();
    settings->applyColor = skin.value("applyColor", true);
    settings->rotations = skin.value("rotations", std::vector<float>());
    settings->ringModel = skin.at("shape").get<TurnedShape>().Build();
    // A material's index is its look's place in the palette file, so the order there matters.
    for (const Json& look : palette.at("colors")) {
        settings->materials.push_back(Dress(files, surface, look));
    }
    settings->questionMaterial = Dress(files, surface, palette.at("hidden"));
    // Starts the hidden look at full strength; QuestionItemView fades this value from 1 to 0 on a
    // reveal.
    settings->questionMaterial->SetFloat("_AlphaColor", 1);
    settings->shadowMaterial = std::make_shared<Material>(
        Material{.color = palette.at("shadowColor").get<Color>(), .blend = Engine::BlendMode::Alpha});
    return settings;
}

std::shared_ptr<StickSkinSettings> LoadStick(const AssetFiles& files, const std::string& name) {
    const Json skin = files.ReadJson(name);
    auto settings = std::make_shared<StickSkinSettings>();
    settings->id = skin.at("id").get<std::string>();
    // Unlike a ring's, this material keeps the skin's own colour and has no mark.
    settings->mainMaterial = std::make_shared<Material>(ReadSurface(files, skin));
    return settings;
}

std::shared_ptr<BackgroundSkinSettings> LoadBackground(const AssetFiles& files, const std::string& name) {
    const Json skin = files.ReadJson(name);
    auto settings = std::make_shared<BackgroundSkinSettings>();
    settings->id = skin.at("id").get<std::string>();
    // A file with no picture still loads, and leaves the background null.
    if (skin.contains("picture")) {
        BackgroundTemplate background{.picture = ReadSvg(files, skin.at("picture")),
                                      .detail = skin.value("detail", glm::vec2(0)),
                                      .spareHeight = skin.value("spareHeight", 0.0f)};
        const glm::vec2 size = background.picture->Size();
        // Scaled to 270 pixels high in the same proportions: a picture of 1080 by 2160 is
        // multiplied by 0.125 and becomes 135 by 270. The conversion to whole pixels cuts off any
        // fraction of the width.
        background.sketch = std::make_shared<const Engine::Texture>(
            background.picture->Rasterise(glm::ivec2(size * (SKETCH_HEIGHT / size.y))), Engine::Sampling{},
            Engine::PixelLifetime::UntilUploaded);
        if (skin.contains("skeleton")) {
            ReadAnimation(files, skin, background);
        }
        // The template is const from here on, so the sketch and the animation must be filled in
        // before this move.
        settings->background = std::make_shared<const BackgroundTemplate>(std::move(background));
    }
    return settings;
}

void Register(Engine::Assets& assets) {
    assets.RegisterLoader<RingsSkinSettings>(LoadRings);
    assets.RegisterLoader<StickSkinSettings>(LoadStick);
    assets.RegisterLoader<BackgroundSkinSettings>(LoadBackground);
}

} // namespace Tolva::Gameplay::SkinLoaders
