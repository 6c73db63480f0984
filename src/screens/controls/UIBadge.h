#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Engine {
class Image;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Screens {

/// A count on a button. With nothing left it shows the play icon, which offers an ad.
class UIBadge : public Engine::Component {
public:
    UIBadge(Engine::Image& playIcon, Engine::Text& countText) : playIcon(playIcon), countText(countText) {}

    int Value() const { return value; }
    void SetValue(int newValue);

protected:
    virtual void UpdateBadge();

    Engine::Image& playIcon;
    Engine::Text& countText;

private:
    void OnEnable() override { UpdateBadge(); }

    int value = 0;
};

/// What an ad would grant: the play icon and "+n".
class UILongBadge final : public UIBadge {
public:
    using UIBadge::UIBadge;

private:
    void UpdateBadge() override;
};

/// Ads watched of those needed, as "n/m"; the play icon alone when one is enough.
class UIProgressBadge final : public UIBadge {
public:
    struct Parts {
        Engine::Image& playIcon;
        Engine::Text& countText;
        Engine::SceneObject& shortBadgeBackground;
        Engine::SceneObject& longBadgeBackground;
    };

    explicit UIProgressBadge(const Parts& parts)
        : UIBadge(parts.playIcon, parts.countText), shortBadgeBackground(parts.shortBadgeBackground),
          longBadgeBackground(parts.longBadgeBackground) {}

    int MaxValue() const { return maxValue; }
    void SetMaxValue(int newValue);

private:
    void UpdateBadge() override;

    Engine::SceneObject& shortBadgeBackground;
    Engine::SceneObject& longBadgeBackground;
    int maxValue = 0;
};

} // namespace Tolva::Screens
