// The real program in a window of 540 x 1080 on the current display, watched and clicked through probe/Probe.cpp.

#include "FrameTimes.h"
#include "FullestBoard.h"
#include "engine/storage/Files.h"
#include "support/Process.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Tolva::Benchmarks {
namespace {

namespace fs = std::filesystem;
using Tests::Process;

/// The splash, and the board's opening after it.
constexpr double SECONDS_TO_START = 5.0;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// The data of a player who has reached the fullest board, and where that player's buttons and columns are.
struct SavedGame {
    SavedGame() {
        Tools::Driver& game = board.game;
        game.Launch(); // Uses up the popups that come with a launch.
        game.Dismiss();
        for (const int column : {0, 12, 13}) {
            points[fmt::format("column-{}", column)] = game.PointOfColumn(column);
        }
        for (const char* next : {"shop", "tab-rings", "close"}) {
            for (const std::string& button : game.Buttons()) {
                points[button] = game.PointOf(button);
            }
            game.Tap(next);
            game.Wait(1.0);
        }
        height = game.Host().screen.Height();
        game.Quit();
    }

    FullestBoard board;
    std::map<std::string, glm::ivec2> points;
    int height = 0;
};

/// What the program did over a stretch of time.
struct Stretch {
    struct Frame {
        double start = 0.0;
        double end = 0.0;
        bool isSplash = false;
    };

    std::vector<Frame> frames;
    /// 100 for one core kept busy.
    double cpuPercent = 0.0;
    /// Since the launch.
    double peakMegabytes = 0.0;
};

class Program {
public:
    /// `home` takes the game's data and the graphics driver's shader cache.
    explicit Program(const fs::path& home, const char* settings = "{}")
        : settingsFile(WriteSettings(home, settings)),
          process(Process::Built("tolva"), {"--size", "540x1080", "--data-dir", home, "--settings", settingsFile},
                  {"LD_PRELOAD=" + Process::Built("libtolva-probe.so").string(),
                   "MESA_SHADER_CACHE_DIR=" + (home / "shaders").string()}) {}

    /// Waits, then gives all since the last call.
    Stretch Watch(double seconds = 0.0) {
        Sleep(seconds);
        process.WriteLine("report");
        Stretch stretch;
        std::string complaint;
        while (const auto line = process.ReadLine()) {
            std::istringstream words(*line);
            std::string kind;
            words >> kind;
            if (kind == "frame") {
                Stretch::Frame& frame = stretch.frames.emplace_back();
                words >> frame.start >> frame.end >> frame.isSplash;
            } else if (kind == "usage") {
                const double earlierTime = std::exchange(reportTime, Now());
                const double earlierCpu = cpuSeconds;
                words >> cpuSeconds >> stretch.peakMegabytes;
                stretch.cpuPercent = 100.0 * (cpuSeconds - earlierCpu) / (reportTime - earlierTime);
                return stretch;
            } else {
                complaint = *line;
            }
        }
        throw std::runtime_error("the game has ended: " + complaint);
    }

    /// Clicks each in turn, and waits after each.
    void Click(const SavedGame& saved, const std::vector<const char*>& names, double secondsEach, int rounds = 1) {
        for (int round = 0; round < rounds; ++round) {
            for (const char* name : names) {
                const glm::ivec2 point = saved.points.at(name);
                process.WriteLine(fmt::format("click {} {}", point.x, saved.height - point.y));
                Sleep(secondsEach);
            }
        }
    }

    void Minimise() { process.WriteLine("hide"); }

    double LaunchTime() const { return launchTime; }

private:
    static std::string WriteSettings(const fs::path& home, const char* settings) {
        const fs::path file = home / "settings.json";
        Engine::WriteFileAtomically(file, settings);
        return file;
    }

    std::string settingsFile;
    double launchTime = Now();
    Process process;
    double reportTime = launchTime;
    double cpuSeconds = 0.0;
};

/// One launch that is not measured, so that the next finds the shaders of the splash and the board compiled.
const fs::path& HomeOfReturningPlayer(const SavedGame& saved) {
    Program(saved.board.directory.Path()).Watch(SECONDS_TO_START);
    return saved.board.directory.Path();
}

/// Adds to the counters, which are averaged over the launches.
void MeasureLaunch(benchmark::State& state, const fs::path& home) {
    Program program(home);
    const Stretch start = program.Watch(SECONDS_TO_START);
    const auto board = std::ranges::find(start.frames, false, &Stretch::Frame::isSplash);
    if (board == start.frames.end()) {
        throw std::runtime_error("the board did not appear");
    }
    const auto add = [&](const char* name, double value) {
        state.counters[name] = {state.counters[name].value + value, benchmark::Counter::kAvgIterations};
    };
    add("first_frame_s", start.frames.front().end - program.LaunchTime());
    add("splash_to_board_s", board->end - std::prev(board)->end);
    add("peak_MB", start.peakMegabytes);
}

/// No data, and no shader ever compiled.
void FirstLaunch(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        MeasureLaunch(state, Tests::TemporaryDirectory().Path());
    }
}

void LaterLaunch(benchmark::State& state) {
    const SavedGame saved;
    const fs::path& home = HomeOfReturningPlayer(saved);
    for ([[maybe_unused]] const auto iteration : state) {
        MeasureLaunch(state, home);
    }
}

/// Carries one ring to and fro between the two empty columns.
void MoveRings(Program& program, const SavedGame& saved, int rounds) {
    constexpr double SECONDS_BETWEEN_CLICKS = 0.3;
    program.Click(saved, {"column-0", "column-12"}, SECONDS_BETWEEN_CLICKS);
    program.Click(saved, {"column-12", "column-13", "column-13", "column-12"}, SECONDS_BETWEEN_CLICKS, rounds);
}

void CpuUse(benchmark::State& state) {
    const SavedGame saved;
    for ([[maybe_unused]] const auto iteration : state) {
        Program program(HomeOfReturningPlayer(saved));
        program.Watch(SECONDS_TO_START);
        state.counters["at_rest_%"] = program.Watch(4.0).cpuPercent;
        MoveRings(program, saved, 3);
        state.counters["moving_%"] = program.Watch().cpuPercent;
        program.Minimise();
        program.Watch(0.5);
        state.counters["minimised_%"] = program.Watch(3.0).cpuPercent;
    }
}

using Script = void (*)(Program&, const SavedGame&);

void Moves(Program& program, const SavedGame& saved) {
    MoveRings(program, saved, 8);
}

void LevelLoads(Program& program, const SavedGame& saved) {
    program.Click(saved, {"restart"}, 1.5, 5);
}

void Shop(Program& program, const SavedGame& saved) {
    program.Click(saved,
                  {"shop", "background_3", "tab-rings", "rings_flower", "close", "shop", "background_1", "tab-rings",
                   "rings_candy", "close"},
                  0.8);
}

/// Tries on the first page of backgrounds and of rings.
void Wardrobe(Program& program, const SavedGame& saved) {
    const auto namesLike = [&](std::string_view prefix) {
        std::vector<const char*> names;
        for (const auto& [name, point] : saved.points) {
            if (name.starts_with(prefix)) {
                names.push_back(name.c_str());
            }
        }
        return names;
    };
    const std::vector<const char*> backgrounds = namesLike("background_");
    const std::vector<const char*> rings = namesLike("rings_");
    for (std::size_t i = 0; i < 2 * backgrounds.size(); ++i) {
        program.Click(
            saved, {"shop", backgrounds[i % backgrounds.size()], "tab-rings", rings[i % rings.size()], "close"}, 0.5);
    }
}

void Advert(Program& program, const SavedGame& saved) {
    program.Click(saved, {"shop", "free-coins"}, 1.0);
    Sleep(4.0);
}

void Sitting(Program& program, const SavedGame& saved) {
    for (const Script script : {Moves, LevelLoads, Shop, Moves}) {
        script(program, saved);
    }
}

/// The time from the start of each shown frame until its swap has returned. `again` plays the script once before, in a
/// launch of its own, so that the graphics driver has cached the shaders that it needs: what is left is the game's
/// work.
void ShownFrames(benchmark::State& state, Script script, bool again = false) {
    const SavedGame saved;
    // An interstitial would hide the opening of the restarted level.
    const char* settings = script == Advert ? "{}" : R"({"ads": {"no_fill": true}})";
    if (again) {
        Program earlier(HomeOfReturningPlayer(saved), settings);
        earlier.Watch(SECONDS_TO_START);
        script(earlier, saved);
        earlier.Watch();
    }
    for ([[maybe_unused]] const auto iteration : state) {
        Program program(HomeOfReturningPlayer(saved), settings);
        program.Watch(SECONDS_TO_START);
        script(program, saved);
        const Stretch played = program.Watch();
        std::vector<double> times;
        for (const Stretch::Frame& frame : played.frames) {
            times.push_back(1000.0 * (frame.end - frame.start));
        }
        ReportFrameTimes(state, times);
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["peak_MB"] = played.peakMegabytes;
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(FirstLaunch)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(LaterLaunch)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(CpuUse)->Apply(Once);
BENCHMARK_CAPTURE(ShownFrames, moves, Moves)->Apply(Once);
BENCHMARK_CAPTURE(ShownFrames, level_loads, LevelLoads)->Apply(Once);
BENCHMARK_CAPTURE(ShownFrames, shop, Shop)->Apply(Once);
BENCHMARK_CAPTURE(ShownFrames, wardrobe, Wardrobe)->Apply(Once);
BENCHMARK_CAPTURE(ShownFrames, advert, Advert)->Apply(Once);
BENCHMARK_CAPTURE(ShownFrames, shop_again, Shop, true)->Apply(Once);
BENCHMARK_CAPTURE(ShownFrames, advert_again, Advert, true)->Apply(Once);
BENCHMARK_CAPTURE(ShownFrames, sitting, Sitting)->Apply(Once);

} // namespace
} // namespace Tolva::Benchmarks
