#include "engine/platform/MainLoop.h"

#include "engine/Host.h"
#include "engine/platform/LaunchRequest.h"
#include "engine/platform/SingleInstance.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <thread>
#include <utility>

namespace Tolva::Engine {

using namespace std::chrono_literals;
using Kind = PointerEvent::Kind;

MainLoop::MainLoop(Host& host, Window& window, SingleInstance& instance)
    : host(host), window(window), instance(instance) {}

void MainLoop::Run() {
    while (true) {
        for (SDL_Event event; !host.lifecycle.IsQuitting() && SDL_PollEvent(&event) != 0;) {
            Handle(event);
        }
        if (host.lifecycle.IsQuitting()) {
            return;
        }
        TakeLinks();
        if (host.lifecycle.IsPaused()) {
            host.RunPaused();
            std::this_thread::sleep_for(100ms);
        } else {
            RunFrame();
            WaitForNextFrame();
        }
    }
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        host.lifecycle.Quit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event);
        break;
    case SDL_MOUSEMOTION:
        host.input.Push(PointerEvent{Kind::Move, window.ToScreenPoint({event.motion.x, event.motion.y})});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            host.input.Push(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                                         window.ToScreenPoint({event.button.x, event.button.y})});
        }
        break;
    case SDL_MOUSEWHEEL:
        host.input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event);
        break;
    case SDL_TEXTINPUT:
        host.input.Push(TypingEvent{event.text.text});
        break;
    case SDL_KEYDOWN:
        HandleKey(event);
        break;
    default:
        break;
    }
}

void MainLoop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        host.lifecycle.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        host.lifecycle.SetPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        host.lifecycle.SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        host.screen.SetSize(window.SizeInPixels());
        needsShowing = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        needsShowing = true;
        break;
    default:
        break;
    }
}

void MainLoop::HandleFinger(const SDL_Event& event) {
    static constexpr std::int64_t FREE = -1;
    // A touchpad's fingers are not on the screen; it speaks through the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const bool isDown = event.type == SDL_FINGERDOWN;
    auto finger = std::ranges::find(fingers, isDown ? FREE : event.tfinger.fingerId);
    if (finger == fingers.end()) {
        if (!isDown) {
            return;
        }
        finger = fingers.insert(finger, FREE);
    }
    const bool isUp = event.type == SDL_FINGERUP;
    *finger = isUp ? FREE : event.tfinger.fingerId;
    const Kind kind = isDown ? Kind::Down : (isUp ? Kind::Up : Kind::Move);
    const glm::vec2 point = glm::vec2(event.tfinger.x, 1.0f - event.tfinger.y) * glm::vec2(host.screen.Size());
    host.input.Push(PointerEvent{kind, point, static_cast<int>(finger - fingers.begin())});
}

void MainLoop::HandleKey(const SDL_Event& event) {
    static const std::map<SDL_Keycode, Key> KEYS{
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},
        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},     {SDLK_END, Key::End}};
    const SDL_Keysym& pressed = event.key.keysym;
    if (const auto key = KEYS.find(pressed.sym); key != KEYS.end()) {
        host.input.Push(TypingEvent{{}, key->second});
    } else if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0) {
        if (std::string text = host.system.Clipboard(); !text.empty()) {
            host.input.Push(TypingEvent{std::move(text)});
        }
    }
}

void MainLoop::TakeLinks() {
    while (const auto request = instance.Receive()) {
        window.Raise();
        request->DeliverTo(host.lifecycle);
    }
}

void MainLoop::RunFrame() {
    // A tap shows at once, even when only every second frame is being drawn.
    const bool wasTapped = std::ranges::any_of(host.input.PointerEvents(),
                                               [](const PointerEvent& event) { return event.kind != Kind::Move; });
    host.RunFrame();

    if (host.input.IsKeyboardVisible() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        host.input.IsKeyboardVisible() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    const FramePacing& pacing = host.runtime.Pacing();
    if (pacing.WillCurrentFrameRender() || wasTapped || needsShowing) {
        const bool hasChanged = renderer.Draw(host.world);
        if (std::exchange(needsShowing, false) || hasChanged) {
            window.SetVSyncCount(pacing.VSyncCount());
            renderer.Present(window.SizeInPixels());
            window.Swap();
        }
    }
    // Until there is a scene the screen holds a splash, which has all but come to rest by this time.
    static constexpr double SECONDS_BEFORE_WARM_UP = 1.1;
    if (host.clock.Time(TimeKind::Unscaled) > SECONDS_BEFORE_WARM_UP && Camera::Main(host.world) == nullptr) {
        renderer.WarmUp();
    }
}

void MainLoop::WaitForNextFrame() {
    const auto period = std::chrono::nanoseconds(1s) / host.runtime.Pacing().TargetFrameRate();
    // A late frame is not made up for.
    nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

} // namespace Tolva::Engine
