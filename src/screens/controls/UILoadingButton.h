#pragma once

#include "engine/animation/Tween.h"
#include "screens/controls/UIIconButton.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Tolva::Engine {
class CanvasGroup;
}

namespace Tolva::Screens {

/// A row of dots that light up in turn, on unscaled time.
class UILoadingCircleAnimation final : public Engine::Component {
public:
    struct Parts {
        std::vector<Engine::CanvasGroup*> circles;
        float inactiveAlpha = 0.7f;
        float interval = 0.5f;
    };

    explicit UILoadingCircleAnimation(Parts parts) : parts(std::move(parts)) {}

    void Play();
    void Stop();

private:
    void Step();

    Parts parts;
    std::size_t currentIndex = 0;
    Engine::Tween pendingStep;
};

/// A button that can show dots in place of its words, and takes no taps meanwhile. Its object has a canvas group.
class UILoadingButton final : public UIIconButton {
public:
    struct Parts {
        Engine::SceneObject& buttonText;
        UILoadingCircleAnimation& loadingAnimation;
        Engine::SpriteRef customLoadingBackground{};
        float loadingAlpha = 0.75f;
    };

    UILoadingButton(Look look, Parts parts) : UIIconButton(std::move(look)), parts(std::move(parts)) {}

    void Play();
    void Stop();

private:
    void DoStateTransition(Engine::SelectionState state) override;
    void SetPlaying(bool value);

    Parts parts;
    bool isPlaying = false;
};

} // namespace Tolva::Screens
