/*
 * Composes the host and the project's services, registers the scenes and enters the boot scene,
 * all in the constructor. The scene factories give the installers away to the host and keep plain
 * pointers in game and ui, which the unload subscription sets back to null. The ui scene is built
 * on the gameplay installer, so gameplay has to be loaded first.
 */
#include "app/Application.h"

#include "app/Identity.h"
#include "app/installers/GameInstaller.h"
#include "app/installers/ProjectInstaller.h"
#include "app/installers/UIInstaller.h"
#include "core/scenes/SceneIdentifier.h"

#include <stdexcept>
#include <utility>

namespace Tolva::App {

namespace Scenes = Core::SceneIdentifiers;

// The host reads the options member, because launchOptions has been moved from by then. This
// relies on options being declared before host in the class.
Application::Application(LaunchOptions launchOptions, Settings launchSettings, const Engine::Machine& machine)
    : options(std::move(launchOptions)), settings(std::move(launchSettings)),
      host({Identity::NAME, Identity::IDENTIFIER, Identity::VERSION, Identity::BUILD, options.isEditor,
            options.dataDirectory},
           Engine::AssetFiles::BesideProgram(), machine) {
    // Lives until the constructor returns, and so spans the making of the services, the boot scene
    // and Start.
    const Engine::KeyValueStore::Batch oneCommit(host.store);
    settings.device.safeArea.CheckFits(host.screen.Size());
    host.screen.SetInsets(settings.device.safeArea);
    host.lifecycle.SetLaunchLink(options.link);

    project = std::make_unique<ProjectInstaller>(host, settings, options);
    // Has to come after project is made, which the factories use, and before LoadScene asks for
    // the boot scene.
    RegisterScenes();
    host.scenes.LoadScene(Scenes::Boot.Value(), Engine::LoadSceneMode::Single);
    project->Start();
}

Application::~Application() {
    // Objects first, while every service that they may call as they go is still there.
    host.world.DestroyAll();
    // The subscription still exists here, as members are destroyed only after this body, so its
    // handler can still clear game and ui.
    host.scenes.UnloadAll();
}

void Application::ThrowIfFailed() const {
    if (const auto& failure = host.lifecycle.Failure()) {
        throw std::runtime_error(*failure);
    }
}

void Application::Finish() {
    // Flushing first stores the progress even when the game has failed, and lets the store's
    // failure below cover this last write. If both failed, the game's own reason is the one
    // thrown.
    host.store.Flush();
    ThrowIfFailed();
    if (const auto& failure = host.store.Failure()) {
        throw std::runtime_error("the progress of this session could not be saved: " + *failure);
    }
}

void Application::RegisterScenes() {
    host.scenes.Register(Scenes::Boot.Value(), [this](Engine::SceneObject& root) {
        project->ShowSplash(root);
        return nullptr;
    });
    host.scenes.Register(Scenes::Gameplay.Value(), [this](Engine::SceneObject& root) {
        auto installer = std::make_unique<GameInstaller>(*project, root);
        // The plain pointer is taken before the return hands ownership over.
        game = installer.get();
        return installer;
    });
    host.scenes.Register(Scenes::Ui.Value(), [this](Engine::SceneObject& root) {
        if (game == nullptr) {
            throw std::logic_error("the ui scene needs the gameplay scene");
        }
        auto installer = std::make_unique<UIInstaller>(*game, root);
        ui = installer.get();
        return installer;
    });
    sceneUnloaded = host.scenes.SceneUnloaded().Subscribe([this](const Engine::Scene& scene) {
        if (scene.name == Scenes::Gameplay.Value()) {
            game = nullptr;
        } else if (scene.name == Scenes::Ui.Value()) {
            ui = nullptr;
        }
    });
}

} // namespace Tolva::App
