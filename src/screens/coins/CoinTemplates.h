#pragma once

#include "engine/ui/kit/Kit.h"

namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::Screens {

class UIShopCoinsAnimation;
class UIShopCurrencyHandler;

inline constexpr glm::vec2 COIN_COUNTER_SIZE{300, 104};

/// A coin and its amount on a dark pill. The flying coins are drawn with it, so add it after what they pass over.
UIShopCurrencyHandler& AddCoinCounter(Engine::Kit::Parent parent, const Engine::Placement& place);

/// The coin flight of assets/tunables/coin_flight.json, on an inactive object.
UIShopCoinsAnimation& BuildCoinsAnimation(Engine::SceneObject& parent, const Engine::AssetFiles& assets);

} // namespace Tolva::Screens
