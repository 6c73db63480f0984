#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tolva::Engine {
class Text;
}

namespace Tolva::Screens {
class UIView;
}

namespace Tolva::Economy {

/// A toast: one line that goes away by itself. A new one replaces the one that is showing.
class UIShopHintsView final : public Engine::Component {
public:
    struct Parts {
        Engine::SceneObject& container;
        Screens::UIView& view;
        Engine::Text& text;
    };

    explicit UIShopHintsView(const Parts& parts) : parts(parts) {}

    void Show(std::string message, float seconds);
    void ForceHide();

private:
    Engine::Task<> ShowFor(float seconds);

    Parts parts;
};

} // namespace Tolva::Economy
