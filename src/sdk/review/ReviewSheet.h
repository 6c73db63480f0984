#pragma once

#include "engine/runtime/Task.h"

#include <optional>

namespace Tolva::Engine {
class World;
}

namespace Tolva::Sdk {

/// Gives one to five stars, or nothing when the player declines. The sheet is up for as long as the task runs.
Engine::Task<std::optional<int>> ShowReviewSheet(Engine::World& world);

} // namespace Tolva::Sdk
