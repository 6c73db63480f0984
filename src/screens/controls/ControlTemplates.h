#pragma once

#include "engine/ui/kit/Kit.h"
#include "screens/controls/UIIconButton.h"

#include <string>
#include <string_view>

namespace Tolva::Screens {

class UIHaloLightAnimation;
class UIShineAnimation;

/// Golden rays. They pulse between 70% and 90% of the rectangle.
UIHaloLightAnimation& AddHalo(Engine::Kit::Parent parent, const Engine::Placement& place, bool autoPlay);

/// Sweeps light across a kit button's face now and then.
UIShineAnimation& AddShine(const Engine::Button& button);

/// What turns a kit button grey. `icon` may be null.
UIIconButton::Look IconButtonLook(const Engine::Kit::ButtonLook& look, Engine::Image* icon);

/// A red count on the top right corner of a button's face.
UIBadge& AddCountBadge(Engine::Kit::Parent face);
/// A violet "+n" with the ad icon, in the same corner.
UIBadge& AddLongBadge(Engine::Kit::Parent face);

} // namespace Tolva::Screens
