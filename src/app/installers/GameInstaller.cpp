#include "app/installers/GameInstaller.h"

#include "contracts/gameplay/IExtraColumnService.h"

namespace Tolva::App {

GameInstaller::GameInstaller(ProjectInstaller& project, Engine::SceneObject& root) : project(project), root(root) {
    project.signals.Declare<Gameplay::ExtraColumnTapSignal>();
}

GameInstaller::~GameInstaller() = default;

void GameInstaller::Start() {}

} // namespace Tolva::App
