#pragma once

#include "engine/runtime/Event.h"
#include "engine/ui/Image.h"

#include <utility>
#include <vector>

namespace Tolva::Core {
class LookAt;
}

namespace Tolva::Engine {
class CanvasGroup;
}

namespace Tolva::Gameplay {
class IExtraColumnService;
class IExtraColumnTarget;
} // namespace Tolva::Gameplay

namespace Tolva::Screens {

class UIIconBadgeButton;

/// Keeps its button over the extra column, with the booster's stock on its badge.
/// While its target is inactive, because a ring hovers there, it fades away and lets taps through.
class UIExtraColumnButton final : public Engine::Component {
public:
    struct Parts {
        UIIconBadgeButton& button;
        Core::LookAt& lookAt;
        Engine::CanvasGroup& canvasGroup;
        Engine::Image& iconImage;
        /// By the number of slots granted; beyond the last the icon stays as it is.
        std::vector<Engine::SpriteRef> iconSprites;
    };

    explicit UIExtraColumnButton(Parts parts) : parts(std::move(parts)) {}
    void Construct(const Gameplay::IExtraColumnService& service, const Gameplay::IExtraColumnTarget& target);

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void LateUpdate() override;
    void UpdateView() const;

    Parts parts;
    const Gameplay::IExtraColumnService* extraColumnService = nullptr;
    const Gameplay::IExtraColumnTarget* extraColumnTarget = nullptr;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Screens
