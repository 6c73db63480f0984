#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Component.h"

namespace Tolva::Engine {
class Button;
}

namespace Tolva::Sdk {

/// The privacy question, over everything else. Either answer destroys it, and there is no other way out.
class ConsentFormView final : public Engine::Component {
public:
    struct Parts {
        Engine::Button& acceptButton;
        Engine::Button& refuseButton;
    };

    /// On an overlay of its own, which is the view's object.
    static ConsentFormView& Instantiate(Engine::World& world);
    explicit ConsentFormView(const Parts& parts) : parts(parts) {}

    /// Gives whether the player accepted.
    Engine::Task<bool> WaitForAnswer() const { return answer.Wait(); }

private:
    void Awake() override;
    void Close(bool hasAccepted);

    Parts parts;
    Engine::CompletionSource<bool> answer;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Sdk
