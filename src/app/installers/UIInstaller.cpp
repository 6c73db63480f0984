#include "app/installers/UIInstaller.h"

namespace Tolva::App {

UIInstaller::UIInstaller(GameInstaller& game, Engine::SceneObject& root) : game(game), root(root) {}

UIInstaller::~UIInstaller() = default;

} // namespace Tolva::App
