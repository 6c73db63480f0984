#pragma once

#include "engine/ui/input/EventSystem.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Tests {

/// An engine whose buttons are tapped by name, with real pointer events.
class UiTest : public EngineTest {
protected:
    /// The names of the buttons that a tap would work now.
    std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const auto& target : Events().TappableButtons()) {
            names.push_back(target.name);
        }
        return names;
    }

    void TapAt(glm::vec2 point) {
        for (const auto kind : {Engine::PointerEvent::Kind::Down, Engine::PointerEvent::Kind::Up}) {
            host->input.Push(Engine::PointerEvent{kind, point});
            RunFrames();
        }
    }

    /// Throws std::runtime_error when no such button can be tapped.
    void Tap(std::string_view button) {
        for (const auto& target : Events().TappableButtons()) {
            if (target.name == button) {
                TapAt(target.point);
                return;
            }
        }
        throw std::runtime_error("no button \"" + std::string(button) + "\" can be tapped");
    }

    Engine::EventSystem& Events() { return host->world.System<Engine::EventSystem>(); }
};

} // namespace Tolva::Tests
