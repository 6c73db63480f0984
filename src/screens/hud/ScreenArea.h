#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Tolva::Screens {

/// Reports the screen pixels of its rectangle, such as the space that the HUD's bars leave to the board.
class ScreenArea final : public Engine::Component {
public:
    Engine::Rect ScreenRect() const;
    /// Raised in the first frame, and in each in which the rectangle has changed.
    const Engine::Event<const Engine::Rect&>& Changed() const { return changed; }

private:
    void Update() override;

    Engine::Rect reported;
    Engine::Event<const Engine::Rect&> changed;
};

} // namespace Tolva::Screens
