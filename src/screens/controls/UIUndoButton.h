#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Tolva::Engine {
class RectTransform;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class IUndoService;
}

namespace Tolva::Screens {

class UIIconBadgeButton;

/// Shows the undo stock on its button and, once that is empty, what an ad would grant.
class UIUndoButton final : public Engine::Component {
public:
    struct Parts {
        UIIconBadgeButton& button;
        Engine::Text& undoCountText;
        Engine::RectTransform& undoIconTransform;
        Engine::RectTransform& undoTextTransform;
    };

    explicit UIUndoButton(const Parts& parts) : parts(parts) {}
    void Construct(const Gameplay::IUndoService& service) { undoService = &service; }

private:
    void OnEnable() override;
    void OnDisable() override { undoStateChanged.Disconnect(); }
    void UpdateView() const;

    Parts parts;
    const Gameplay::IUndoService* undoService = nullptr;
    Engine::Subscription undoStateChanged;
};

} // namespace Tolva::Screens
