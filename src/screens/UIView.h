#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Engine {
class CanvasGroup;
}

namespace Tolva::Screens {

/// An element of the interface that is shown and hidden as a whole, through its object and its canvas group.
class UIView : public Engine::Component {
public:
    explicit UIView(Engine::CanvasGroup& canvasGroup) : canvasGroup(canvasGroup) {}

    /// Both are instant.
    virtual void Show();
    virtual void Hide();

protected:
    Engine::CanvasGroup& CanvasGroup() const { return canvasGroup; }
    void SetTakesInput(bool value);

private:
    Engine::CanvasGroup& canvasGroup;
};

} // namespace Tolva::Screens
