#pragma once

#include "engine/runtime/Event.h"
#include "screens/UIView.h"

#include <string>

namespace Tolva::Engine {
class Button;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Screens {

/// A button with words that can be shown and hidden as a view.
class UITextButton final : public UIView {
public:
    UITextButton(Engine::CanvasGroup& canvasGroup, Engine::Button& button, Engine::Text& label)
        : UIView(canvasGroup), button(button), label(label) {}

    void SetText(std::string text);
    const Engine::Event<>& Click() const { return click; }

private:
    void OnEnable() override;
    void OnDisable() override { clicked.Disconnect(); }

    Engine::Button& button;
    Engine::Text& label;
    Engine::Event<> click;
    Engine::Subscription clicked;
};

} // namespace Tolva::Screens
