/*
 * Starts the desktop program: main prepares the process, parses the arguments and turns exceptions
 * into a message and an exit code, and Play runs the game. Play lets only the first instance on a
 * data directory open a window; a later one passes its link and notification on and leaves. The
 * window, sound and system are locals built before the application that uses them, so they are
 * destroyed after it.
 */
#include "app/Application.h"
#include "app/Identity.h"
#include "engine/platform/DesktopSystem.h"
#include "engine/platform/Echo.h"
#include "engine/platform/Heap.h"
#include "engine/platform/LaunchRequest.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SingleInstance.h"
#include "engine/platform/Window.h"
#include "engine/render/Svg.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace Tolva::App {
namespace {

void Play(const LaunchOptions& options) {
    const Settings settings = Settings::Load(options.settingsFile);
    const auto files = Engine::AssetFiles::BesideProgram();
    // Tied to the data directory, so launches with different directories don't count as the same
    // instance.
    Engine::SingleInstance instance(options.dataDirectory);
    if (!instance.IsFirst()) {
        for (const std::string& message : Engine::LaunchRequest{options.link, options.notificationId}.ToMessages()) {
            instance.HandOver(message);
        }
        // A normal return, so the handed-over launch ends with EXIT_SUCCESS.
        return;
    }
    // Without a time zone in the settings, this step is left out.
    if (settings.device.timeZone) {
        Engine::UseTimeZone(*settings.device.timeZone);
    }

    Engine::Window window(Identity::NAME, Identity::IDENTIFIER, options.size);
    // The application checks it too, but then the sound card would have spoken first.
    settings.device.safeArea.CheckFits(window.SizeInPixels());
    window.SetIcon(Engine::Svg(files.Read("art/icon.svg")).Rasterise({128, 128}));
    const auto audio = Engine::OpenAudioDevice();
    Engine::DesktopSystem system(Identity::NAME, Identity::FOLDER, window, settings.device);
    const Engine::SystemTimeSource time;

    Application application(options, settings,
                            {time, system, *audio, Engine::SeedSource::Entropy(), Engine::Runtime::WorkerMode::Free,
                             window.SizeInPixels(), window.RefreshRate()});
    Engine::MainLoop(application.GetHost(), window, instance).Run();
    // Reached only when the loop returns normally; an exception from Run goes straight to main.
    application.Finish();
}

} // namespace
} // namespace Tolva::App

int main(int argc, char** argv) {
    using Tolva::App::LaunchOptions;
    // A closed connection or a file size limit makes a write fail; neither may end the game.
    std::signal(SIGPIPE, SIG_IGN);
    // With the signals ignored, the failed write returns an error to its caller, EPIPE or EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    Tolva::Engine::PrepareHeap();
    try {
        // If Parse gives no options, the program ends with success and no game is started.
        if (const auto options = LaunchOptions::Parse(LaunchOptions::Program::Game, argc, argv)) {
            Tolva::App::Play(*options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The cast is needed because an int can't be narrowed to size_t inside braces.
        const std::string message = Tolva::Engine::EchoingArguments(error.what(), {argv, static_cast<size_t>(argc)});
        std::fprintf(stderr, "tolva: %s\n", message.c_str());
        return EXIT_FAILURE;
    }
}
