#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Tolva::Engine {
class Button;
class Text;
class TextField;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// The local help desk's form, and after it the receipt that says where the message went.
class SupportScreen final : public Engine::Component {
public:
    struct Parts {
        Engine::SceneObject& form;
        Engine::TextField& message;
        Engine::Text& failure;
        Engine::Button& send;
        Engine::Button& close;
        Engine::SceneObject& receipt;
        Engine::Text& location;
        Engine::Button& done;
    };

    /// Gives the ticket's file, or fails.
    using Saver = std::function<Engine::Task<std::filesystem::path>(std::string message)>;

    static SupportScreen& Instantiate(Engine::SceneObject& parent);

    explicit SupportScreen(const Parts& parts) : parts(parts) {}
    void Construct(Saver saver, const std::string& text);

    const Engine::Event<>& CloseRequested() const { return closeRequested; }

private:
    void Awake() override;
    void Refresh();
    Engine::Task<> Send();

    Parts parts;
    Saver save;
    bool isSending = false;
    Engine::Event<> closeRequested;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Sdk
