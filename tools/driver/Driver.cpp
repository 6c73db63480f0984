/*
 * Launches the game on a virtual machine, feeds it input and time one frame after another, and
 * ends it again. Launch takes the single-instance guard and builds the application; Quit and Kill
 * give both up, so that a new launch can follow. Input is queued on the host and RunFrame then
 * lets the game act on it, throwing if an exception reached the log. Waiting is measured on the
 * machine's clock, not in real time.
 */
#include "driver/Driver.h"

#include "engine/platform/LaunchRequest.h"
#include "engine/platform/OffscreenRenderer.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Tolva::Tools {

namespace {

using Kind = Engine::PointerEvent::Kind;

template <typename T>
T& Require(T* thing, const char* complaint) {
    if (thing == nullptr) {
        throw std::runtime_error(complaint);
    }
    return *thing;
}

} // namespace

// The machine is built from the members, which already hold the moved values, so options and
// settings must stay declared before it.
Driver::Driver(App::LaunchOptions launchOptions, App::Settings launchSettings)
    : options(std::move(launchOptions)), settings(std::move(launchSettings)),
      machine(settings.device, options.dataDirectory) {
    Launch();
}

// Defined here because the unique_ptr to OffscreenRenderer needs the complete type. Members are
// destroyed in reverse order, so the application goes before the renderer and the instance.
Driver::~Driver() = default;

void Driver::Quit() {
    Host().lifecycle.Quit();
    std::exception_ptr failure;
    try {
        Application().Finish();
    } catch (const std::runtime_error&) {
        failure = std::current_exception();
    }
    // Runs even when Finish has failed, so that everything is released before the failure is
    // passed on.
    Kill();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void Driver::Kill() {
    application.reset();
    gpu.reset();
    instance.reset();
    ThrowIfExceptionEscaped();
}

void Driver::Launch() {
    static constexpr glm::ivec2 DEFAULT_SIZE{540, 1080};
    if (application) {
        Quit();
    }
    instance = std::make_unique<Engine::SingleInstance>(options.dataDirectory);
    if (!instance->IsFirst()) {
        throw std::runtime_error(fmt::format("a game is already running on {}", options.dataDirectory.string()));
    }
    // With seed 7 the first launch gets 7 and the second 8.
    application = std::make_unique<App::Application>(
        options, settings, machine.ForLaunch(options.seed + launches++, options.size.value_or(DEFAULT_SIZE)));
    ThrowIfExceptionEscaped();
}

void Driver::RunFrame() {
    Engine::Host& host = Host();
    while (const auto request = instance->Receive()) {
        request->DeliverTo(host.lifecycle);
    }
    machine.RunFrame(host);
    ThrowIfExceptionEscaped();
}

void Driver::Wait(double seconds) {
    // Rounds to the nearest frame: at 60 Hz, 0.5 s runs 30 frames and 0.005 s runs none.
    for (long frames = std::lround(seconds / Engine::VirtualMachine::FRAME_SECONDS); frames > 0; --frames) {
        RunFrame();
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    const double deadline = machine.time.SteadySeconds() + limitSeconds;
    while (!condition()) {
        if (machine.time.SteadySeconds() > deadline) {
            throw std::runtime_error(fmt::format("gave up waiting for {}", what));
        }
        RunFrame();
    }
}

void Driver::Settle() {
    // One thing often starts the next a frame later, so a single quiet frame proves nothing.
    static constexpr int QUIET_FRAMES = 3;
    int quiet = 0;
    // Takes four settled checks in a row, so at least three frames run; one unsettled check sets
    // the count back to 0.
    WaitUntil([&] { return (quiet = IsSettled() ? quiet + 1 : 0) > QUIET_FRAMES; }, "the game to settle");
}

void Driver::Background(double seconds) {
    machine.Background(Host(), seconds);
    RunFrame();
}

void Driver::Link(const std::string& url) {
    Host().lifecycle.ActivateDeepLink(url);
    RunFrame();
}

void Driver::TapAt(glm::vec2 point) {
    // Each push runs its own frame, so the press and the release never share one.
    Push(Kind::Down, point);
    Push(Kind::Up, point);
}

void Driver::Swipe(glm::vec2 from, glm::vec2 to) {
    static constexpr int STEPS = 12;
    Push(Kind::Down, from);
    for (int step = 1; step <= STEPS; ++step) {
        // The first move goes a twelfth of the way and the last lands on `to` itself.
        Push(Kind::Move, glm::mix(from, to, static_cast<float>(step) / STEPS));
    }
    Push(Kind::Up, to);
}

void Driver::Type(std::string_view text) {
    Host().input.Push(Engine::TypingEvent{std::string(text)});
    RunFrame();
}

void Driver::Shot(const std::filesystem::path& file) {
    Gpu().Capture(Host().world).SavePng(file);
}

Engine::OffscreenRenderer& Driver::Gpu() {
    // Kill drops the renderer, so the next one is made with the new launch's screen size.
    if (!gpu) {
        gpu = std::make_unique<Engine::OffscreenRenderer>(Engine::Window::Offscreen{Host().screen.Size()});
    }
    return *gpu;
}

App::Application& Driver::Application() const {
    return Require(application.get(), "the game is not running");
}

App::GameInstaller& Driver::Game() const {
    return Require(Application().Game(), "start-up is not over");
}

App::UIInstaller& Driver::Ui() const {
    return Require(Application().Ui(), "start-up is not over");
}

void Driver::Push(Kind kind, glm::vec2 point) {
    Host().input.Push(Engine::PointerEvent{kind, point});
    RunFrame();
}

void Driver::ThrowIfExceptionEscaped() {
    if (application) {
        application->ThrowIfFailed();
    }
    if (const auto escaped = TakeLog(Engine::Severity::Exception); !escaped.empty()) {
        throw std::runtime_error(fmt::format("an exception escaped: {}", fmt::join(escaped, "; ")));
    }
}

} // namespace Tolva::Tools
