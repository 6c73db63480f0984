// Draws the shop's icon of each ring skin with the game's own renderer. Run it after changing a skin:
//     tolva-make-icons assets assets/skins/default_rings.json assets/skins/rings_*.json

#include "engine/assets/AssetFiles.h"
#include "engine/platform/Input.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TimeSource.h"
#include "engine/scene/World.h"
#include "gameplay/board/skins/SkinLoaders.h"

#include <fmt/format.h>

#include <filesystem>
#include <span>

namespace {

using namespace Tolva;
using namespace Tolva::Engine;

constexpr int ICON_PIXELS = 256;
// The scene is drawn 1024 pixels wide and then reduced, so 4 * 4 = 16 drawn pixels make one of the
// icon's.
constexpr int SUPERSAMPLING = 4;

// The camera and the ring are set up once, and each file only swaps the mesh and the material. All
// icons thus share one angle and scale.
void MakeIcons(const AssetFiles& assets, std::span<char*> skinFiles) {
    OffscreenRenderer offscreen;
    const VirtualTimeSource time;
    Runtime runtime(time, 0, Runtime::WorkerMode::Lockstep);
    Screen screen(glm::ivec2(ICON_PIXELS * SUPERSAMPLING));
    Input input;
    World world(runtime, screen, input);

    auto& camera = world.CreateRoot("Camera").Add<Camera>();
    const glm::quat downwards = FromEuler({-34, 0, 0});
    camera.GetTransform().SetRotation(downwards);
    // Backs away by 10 along the camera's own axis from a point slightly above the origin, which
    // stays in the middle of the picture. The projection is orthographic, so the distance does not
    // change the ring's size.
    camera.GetTransform().SetPosition(glm::vec3(0, 0.185f, 0) + downwards * glm::vec3(0, 0, 10));
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(0.62f);
    // Zero alpha leaves the background of the icon transparent.
    camera.SetClearColor({0, 0, 0, 0});
    auto& ring = world.CreateRoot("Ring").Add<MeshRenderer>();

    for (const std::filesystem::path file : skinFiles) {
        // Only the file name of the argument counts: the skin is looked up in the skins folder of
        // the given assets, wherever the argument points.
        const std::string name = "skins/" + file.filename().string();
        const auto skin = Gameplay::SkinLoaders::LoadRings(assets, name);
        ring.SetMesh(skin->ringModel);
        ring.SetMaterial(skin->GetMaterialFor(assets.ReadJson(name).value("iconColorId", 0)));
        // The icon is named after the skin's id, not its file, so ids must differ for each skin to
        // keep its own picture.
        offscreen.Capture(world).Reduced(SUPERSAMPLING).SavePng(assets.Root() / "icons" / (skin->id + ".png"));
    }
    world.DestroyAll();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: tolva-make-icons ASSETS_FOLDER SKIN_FILE...\n");
        return 2;
    }
    try {
        MakeIcons(AssetFiles(argv[1]), {argv + 2, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolva-make-icons: {}\n", error.what());
        return 1;
    }
}
