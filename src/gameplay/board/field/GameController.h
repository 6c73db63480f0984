#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Gameplay {

/// Marks the root of the board's objects. It has no behaviour: GamePresenter runs the field.
class GameController final : public Engine::Component {};

} // namespace Tolva::Gameplay
