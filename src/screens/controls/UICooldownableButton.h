#pragma once

#include "engine/runtime/TimeSource.h"
#include "engine/ui/input/Button.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tolva::Engine {
class CanvasGroup;
class KeyValueStore;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Screens {

/// A button that counts down to a stored moment, across launches. It still raises `Clicked` meanwhile.
class UICooldownableButton : public Engine::Button {
public:
    struct Parts {
        Engine::RectTransform* face = nullptr;
        /// Enabled, to dim the button, during the cooldown.
        Engine::CanvasGroup& canvasGroup;
        /// The key under which the end of the cooldown is stored.
        std::string identifier;
        std::vector<Engine::SceneObject*> contentToHide;
        Engine::Text& cooldownText;
    };

    explicit UICooldownableButton(Parts parts) : Button(parts.face), parts(std::move(parts)) {}
    void Construct(Engine::KeyValueStore& keyValueStore) { store = &keyValueStore; }

    bool IsCooldown() const;
    void SetCooldownTime(float seconds);

    void Show() { UpdateView(); }
    /// Stops the countdown, not the cooldown.
    void Hide() { Tasks().Cancel(); }

    /// Raised whenever the countdown starts, as it does at every `Show` during a cooldown.
    const Engine::Event<>& OnCooldownStarted() const { return onCooldownStarted; }
    const Engine::Event<>& OnCooldownFinished() const { return onCooldownFinished; }

protected:
    virtual void UpdateView();

private:
    /// Nothing when no cooldown was ever set, or the stored text is no time.
    std::optional<Engine::UtcTime> StoredTime() const;
    void SetStoredTime(Engine::UtcTime time);
    Engine::Task<> CountDown();

    Parts parts;
    Engine::KeyValueStore* store = nullptr;
    mutable std::optional<Engine::UtcTime> storedTime;
    Engine::Event<> onCooldownStarted;
    Engine::Event<> onCooldownFinished;
};

} // namespace Tolva::Screens
