#pragma once

#include "app/LaunchOptions.h"
#include "app/Settings.h"
#include "engine/Host.h"

#include <memory>

namespace Tolva::App {

class GameInstaller;
class ProjectInstaller;
class UIInstaller;

/// One launch of the game: the engine, the project's services and the three scenes. Nothing outlives it.
/// Constructing it composes the services and enters the boot state; whoever owns it runs the host's frames.
class Application {
public:
    Application(LaunchOptions options, Settings settings, const Engine::Machine& machine);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    Engine::Host& GetHost() { return host; }
    ProjectInstaller& Project() { return *project; }
    /// These two are null until start-up has loaded their scenes.
    GameInstaller* Game() { return game; }
    UIInstaller* Ui() { return ui; }

private:
    void RegisterScenes();

    LaunchOptions options;
    Settings settings;
    Engine::Host host;
    std::unique_ptr<ProjectInstaller> project;
    GameInstaller* game = nullptr;
    UIInstaller* ui = nullptr;
    Engine::Subscription sceneUnloaded;
};

} // namespace Tolva::App
