#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/input/Button.h"

#include <utility>

namespace Tolva::Screens {

class UIBadge;

/// A button that turns grey, with a pale icon, while it is not interactable.
class UIIconButton : public Engine::Button {
public:
    /// Any of them may be missing.
    struct Look {
        Engine::RectTransform* face = nullptr;
        Engine::Image* backgroundImage = nullptr;
        Engine::Image* iconImage = nullptr;
        Engine::Image* shadowImage = nullptr;
        Engine::SpriteRef disabledSprite{};
        Engine::SpriteRef disabledShadowSprite{};
    };

    explicit UIIconButton(Look look) : Button(look.face), look(std::move(look)) {}

protected:
    Engine::Image* BackgroundImage() const { return look.backgroundImage; }
    void DoStateTransition(Engine::SelectionState state) override;

private:
    Look look;
};

class UIIconBadgeButton final : public UIIconButton {
public:
    UIIconBadgeButton(Look look, UIBadge& badge, bool hasBadge = false)
        : UIIconButton(std::move(look)), badge(badge), hasBadge(hasBadge) {}

    /// Also shows the badge.
    void SetBadge(int value);
    void ShowBadge() { SetHasBadge(true); }
    void HideBadge() { SetHasBadge(false); }

private:
    void OnEnable() override;
    void SetHasBadge(bool value);

    UIBadge& badge;
    bool hasBadge;
};

} // namespace Tolva::Screens
