#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Tolva::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// A tick or a cross that drops in over a column, to say whether the selected rings may go there.
class UITutorialIconHint final : public Engine::Component {
public:
    struct Parts {
        float animationTime;
        Engine::CanvasGroup& canvasGroup;
        Engine::Image& image;
        Engine::RectTransform& imageRectTransform;
        Engine::SpriteRef possibleSprite;
        Engine::SpriteRef impossibleSprite;
    };

    explicit UITutorialIconHint(Parts parts) : parts(std::move(parts)) {}

    bool IsPossibleMove() const { return isPossibleMove; }
    void SetIsPossibleMove(bool value);

    void Show();
    void Hide(bool animate);

private:
    void MoveTo(float alpha, glm::vec2 position, bool animate) const;

    Parts parts;
    bool isPossibleMove = false;
};

} // namespace Tolva::Gameplay
