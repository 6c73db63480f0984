// Photographs one special level of each layout kind, for the invitation. Run it after changing the board's look:
//     tolva-make-previews assets/ui "$(mktemp -d)"

#include "app/installers/UIInstaller.h"
#include "driver/Driver.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <filesystem>

namespace {

using namespace Tolva;
using Gameplay::LevelLayoutType;

constexpr glm::ivec2 PICTURE_PIXELS{576, 640};
// Pictures are drawn at three times their size, 1728 by 1920, and reduced by the same factor on
// saving, which smooths the edges.
constexpr int SUPERSAMPLING = 3;
constexpr Engine::Padding MARGINS{.left = 70.0f, .bottom = 70.0f, .right = 70.0f};

struct Subject {
    LevelLayoutType layoutType;
    const char* file;
};

constexpr Subject SUBJECTS[] = {
    {LevelLayoutType::Custom, "preview-custom.png"},
    {LevelLayoutType::Horizontal, "preview-horizontal.png"},
};

void MakePreviews(const std::filesystem::path& folder, const std::filesystem::path& dataDirectory) {
    App::LaunchOptions options;
    options.dataDirectory = dataDirectory;
    Tools::Driver driver(options, {});
    driver.Dismiss();

    Engine::Screen& screen = driver.Host().screen;
    screen.SetSize(PICTURE_PIXELS * SUPERSAMPLING);
    screen.SetDrawingSize(std::nullopt); // The driver's weak hardware would draw smaller.
    // The banner and the interface are put away so that only the world is in the picture.
    driver.Project().adsController.HideBanner();
    driver.Ui().root.SetActive(false);
    // Follows SetSize because the free area is worked out from the screen's safe area.
    driver.Game().boardFraming.SetFreeArea(MARGINS.Inside(screen.SafeArea()));

    Gameplay::ISpecialModeService& specialMode = driver.Game().specialModeService;
    for (const auto& [layoutType, file] : SUBJECTS) {
        // Ends only when a level of the wanted layout comes up, so each kind in SUBJECTS has to
        // occur among the special levels.
        while (specialMode.LevelLayoutType() != layoutType) {
            specialMode.SkipLevel();
        }
        specialMode.Play();
        // The scene has to come to rest before the capture, or the picture would show it halfway
        // through a change.
        driver.Settle();
        driver.Gpu().Capture(driver.Host().world).Reduced(SUPERSAMPLING).SavePng(folder / file);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Wrong usage returns 2 and a failure while making the pictures returns 1, so a script can
    // tell them apart.
    if (argc != 3) {
        fmt::print(stderr, "usage: tolva-make-previews PICTURES_FOLDER EMPTY_DATA_FOLDER\n");
        return 2;
    }
    try {
        MakePreviews(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolva-make-previews: {}\n", error.what());
        return 1;
    }
}
