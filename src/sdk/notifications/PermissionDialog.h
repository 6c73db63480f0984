#pragma once

#include "engine/runtime/Task.h"

namespace Tolva::Engine {
class World;
}

namespace Tolva::Sdk {

/// Asks the player whether the app may send notifications. The dialog is up for as long as the task runs.
Engine::Task<bool> ShowPermissionDialog(Engine::World& world);

} // namespace Tolva::Sdk
