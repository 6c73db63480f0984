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

    /// Throws std::runtime_error, with the reason, once the game has failed and cannot go on.
    void ThrowIfFailed() const;
    /// After the last frame: stores what is left, then throws std::runtime_error when the game failed, or when the
    /// progress of this run could not be saved, so that the program ends with a failure that says why.
    void Finish();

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
