#pragma once

#include "app/Application.h"
#include "engine/platform/SingleInstance.h"
#include "engine/platform/VirtualMachine.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/JsonFwd.h"
#include "engine/runtime/LogCollector.h"
#include "engine/runtime/Random.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {
struct OffscreenRenderer;
}

namespace Tolva::Gameplay {
class ILevelModel;
}

namespace Tolva::Tools {

/// Plays the real composition without a window, on a virtual 60 Hz clock. Every tap is a real pointer event.
///
/// What cannot be carried out throws std::runtime_error, and so does any call whose frames let an exception escape
/// into the error log. Points are screen points: pixels from the bottom left.
class Driver {
public:
    /// Launches the game.
    Driver(App::LaunchOptions options, App::Settings settings);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Carries out one line of docs/driver.md and gives its answer.
    Engine::Json Execute(std::string_view line);

    // Launches.
    /// Ends the game in the ordinary way. Throws std::runtime_error, as the game fails, when its progress cannot be
    /// saved.
    void Quit();
    /// Ends the game without telling it.
    void Kill();
    /// Starts the game on the same machine and data, quitting it first if it runs.
    void Launch();

    // Time.
    void RunFrame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; `what` completes "gave up waiting for".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 120.0);
    /// Runs frames until start-up is over or waits on a dialog, and nothing is moving.
    void Settle();
    void Background(double seconds);
    void Link(const std::string& url);

    // Pointer and keyboard.
    void TapAt(glm::vec2 point);
    void Swipe(glm::vec2 from, glm::vec2 to);
    void Type(std::string_view text);

    // The board.
    glm::vec2 PointOfColumn(int index) const;
    void TapColumn(int index) { TapAt(PointOfColumn(index)); }
    /// The column whose top ring is lifted.
    std::optional<int> LiftedColumn() const;
    /// Waits for the columns to open, then taps the shortest way to the level's end from where it stands.
    void Solve();
    /// Throws unless every column takes taps and shows its model's rings, in order, at rest in their slots (or lifted),
    /// at full size and with the right ones hidden. For a board that has settled.
    void CheckBoard() const;

    // The screens.
    /// The names of the buttons that a tap would work now.
    std::vector<std::string> Buttons() const;
    /// The popups that are shown, the oldest first.
    std::vector<std::string> Popups() const;
    glm::vec2 PointOf(std::string_view button) const;
    void Tap(std::string_view button) { TapAt(PointOf(button)); }
    /// Settles, and leaves every popup, dialog and ad by its plainest button until the board takes taps.
    /// It stops early at a popup that offers the button `wanted`.
    void Dismiss(std::string_view wanted = {});
    /// Whether start-up is over, and no popup, dialog or ad covers the board.
    bool IsBoardFree() const;

    /// Lets a Monkey loose and dismisses what it left open. Then throws unless the views, the models and the store
    /// agree and the level can be played on. Gives the monkey's tally. Each call goes on from `options.seed`.
    Engine::Json RunMonkey(int eventCount);

    // Looking.
    Engine::Json State();
    void Shot(const std::filesystem::path& file);
    /// Runs a frame, draws it, copies it to an unseen window and waits for its pixels. Gives the milliseconds taken.
    double TimeFrame(Engine::Renderer::Redraw redraw);
    /// The median and the 99th percentile of that many whole frames, after one untimed drawing that compiles shaders.
    Engine::Json Frames(int count);
    /// Made when it is first needed: until then the game runs without GL.
    Engine::OffscreenRenderer& Gpu();
    /// Takes the error log's entries of one severity.
    std::vector<std::string> TakeLog(Engine::Severity severity) { return log.Take(severity); }

    // What runs. Each throws when that is not there: Game and Ui until start-up is over.
    App::Application& Application() const;
    Engine::Host& Host() const { return Application().GetHost(); }
    App::ProjectInstaller& Project() const { return Application().Project(); }
    App::GameInstaller& Game() const;
    App::UIInstaller& Ui() const;
    Gameplay::ILevelModel& Level() const;
    bool IsRunning() const { return application != nullptr; }
    bool HasStarted() const { return Application().Ui() != nullptr; }

    /// These two hold from the next launch on.
    App::LaunchOptions options;
    App::Settings settings;
    Engine::VirtualMachine machine;

private:
    bool IsSettled();
    bool AreScreensSettled() const;
    void Push(Engine::PointerEvent::Kind kind, glm::vec2 point);
    void ThrowIfExceptionEscaped();

    Engine::LogCollector log;
    std::unique_ptr<Engine::SingleInstance> instance;
    std::unique_ptr<Engine::OffscreenRenderer> gpu;
    std::unique_ptr<App::Application> application;
    std::uint64_t launches = 0;
    Engine::Random monkeySeeds{options.seed};
};

} // namespace Tolva::Tools
