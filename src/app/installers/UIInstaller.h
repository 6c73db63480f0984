#pragma once

#include "app/installers/GameInstaller.h"

namespace Tolva::App {

/// The "ui" scene: the HUD, the popups, the shop and the services behind them.
/// The scene's objects are destroyed before any member is.
class UIInstaller final : public Engine::ISceneInstaller {
public:
    UIInstaller(GameInstaller& game, Engine::SceneObject& root);
    ~UIInstaller() override;

    GameInstaller& game;
    ProjectInstaller& project = game.project;
    Engine::Host& host = project.host;
    Engine::SceneObject& root;

    // Canvas and popup manager

    // Privacy and ads

    // Support and rating

    // Coins and shop

    // Boosters

    // HUD

    // Popup views

    // Popup providers

    // Tutorial

private:
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::App
