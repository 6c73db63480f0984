// Frames of the real game on its fullest board, in a window of 540 x 1080 that nobody sees. Group Low draws that at
// 720 x 1440. Besides the median and the 99th percentile, the CPU column counts every thread of the rasteriser.

#include "FrameTimes.h"
#include "FullestBoard.h"
#include "app/installers/UIInstaller.h"
#include "contracts/gameplay/ILevelModel.h"
#include "engine/render/Drawable.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/ui/input/EventSystem.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tolva::Benchmarks {
namespace {

using Redraw = Engine::Renderer::Redraw;

constexpr int FRAMES_BETWEEN_TAPS = 12;

struct TimedBoard : FullestBoard {
    using FullestBoard::FullestBoard;

    /// Every so often it lifts the top ring of one column after another, or lets it fall again.
    void KeepMoving(int frame) {
        if (frame % FRAMES_BETWEEN_TAPS == 0) {
            const auto columns = game.Level().Columns();
            columns[static_cast<std::size_t>(frame / FRAMES_BETWEEN_TAPS / 2) % (columns.size() - 3)]->Touch();
        }
    }

    /// `prepare` is given each frame's number before it runs, and is timed with it.
    void Measure(benchmark::State& state, Redraw redraw, const std::function<void(int)>& prepare = {}) {
        game.TimeFrame(Redraw::Everything);
        std::vector<double> times;
        for ([[maybe_unused]] const auto iteration : state) {
            // The driver's frame would wait for them; the game's does not.
            game.Host().runtime.Workers().WaitUntilIdle();
            const auto start = std::chrono::steady_clock::now();
            if (prepare) {
                prepare(static_cast<int>(times.size()));
            }
            game.TimeFrame(redraw);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        ReportFrameTimes(state, std::move(times));
        state.SetLabel(Describe());
    }
};

void WholeFrame(benchmark::State& state, const char* skinId) {
    TimedBoard board;
    board.Wear(skinId);
    board.Measure(state, Redraw::Everything, [&](int frame) { board.KeepMoving(frame); });
}

void WholeFrameInGroupHigh(benchmark::State& state) {
    App::Settings settings;
    settings.device.hardware.gpuMemory = 4096;
    TimedBoard board(settings);
    board.Measure(state, Redraw::Everything, [&](int frame) { board.KeepMoving(frame); });
}

void RingsMoving(benchmark::State& state) {
    TimedBoard board;
    board.Measure(state, Redraw::WhatChanged, [&](int frame) { board.KeepMoving(frame); });
}

void BoardAtRest(benchmark::State& state) {
    TimedBoard().Measure(state, Redraw::WhatChanged);
}

void LevelOpening(benchmark::State& state) {
    constexpr int FRAMES_OF_AN_OPENING = 80;
    TimedBoard board;
    board.Measure(state, Redraw::WhatChanged, [&](int frame) {
        if (frame % FRAMES_OF_AN_OPENING == 0) {
            board.Levels().LoadLevel();
        }
    });
}

/// Opens the shop, chooses a background, turns to the rings, chooses one and leaves, over and over.
void Shopping(benchmark::State& state) {
    constexpr int FRAMES_BETWEEN_STEPS = 40;
    const std::array<const char*, 10> steps{"shop", "background_3", "tab-rings", "rings_flower", "close",
                                            "shop", "background_1", "tab-rings", "rings_candy",  "close"};
    TimedBoard board;
    board.Measure(state, Redraw::WhatChanged, [&](int frame) {
        if (frame % FRAMES_BETWEEN_STEPS == 0) {
            const glm::vec2 point =
                board.game.PointOf(steps[static_cast<std::size_t>(frame / FRAMES_BETWEEN_STEPS) % steps.size()]);
            board.game.Host().input.Push({Engine::PointerEvent::Kind::Down, point});
            board.game.Host().input.Push({Engine::PointerEvent::Kind::Up, point});
        }
    });
}

/// The finish popup over the fullest board, from its first frame, in which all its art is rasterised.
void FinishPopup(benchmark::State& state) {
    TimedBoard board;
    board.Measure(state, Redraw::WhatChanged, [&](int frame) {
        if (frame == 0) {
            board.game.Ui().popupManager.Create(Screens::UIPopup::Finish, true);
        }
    });
}

/// A second of frames from a tap on a button that has never been tapped: for the shop, the frames of its first opening;
/// for the button for free coins, those of the first ad over a shop that has already been drawn. Their worst frame is
/// the one that the art of the popup or the ad would make late.
void FirstOpening(benchmark::State& state, const char* button) {
    TimedBoard board;
    if (button != std::string_view("shop")) {
        board.game.Tap("shop");
        board.game.Wait(1.0);
    }
    board.Measure(state, Redraw::WhatChanged, [&](int frame) {
        if (frame == 0) {
            const glm::vec2 point = board.game.PointOf(button);
            board.game.Host().input.Push({Engine::PointerEvent::Kind::Down, point});
            board.game.Host().input.Push({Engine::PointerEvent::Kind::Up, point});
        }
    });
}

/// What the interface adds to each drawn frame before the rasteriser sees it, and to each tap.
void InterfaceWalk(benchmark::State& state) {
    TimedBoard board;
    auto& canvas = board.game.Ui().gameRoot.Parent()->Get<Engine::ScreenOverlay>();
    const auto& events = board.game.Host().world.System<Engine::EventSystem>();
    Engine::DrawList list;
    canvas.Fill(list);
    for ([[maybe_unused]] const auto iteration : state) {
        list.Clear();
        canvas.Fill(list);
        benchmark::DoNotOptimize(events.IsPointerOverUi({270, 540}));
    }
}

void LogicWithoutDrawing(benchmark::State& state) {
    TimedBoard board;
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        board.KeepMoving(frame++);
        board.game.RunFrame();
    }
}

void Frames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(400)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(WholeFrame, default_rings, "default_rings")->Apply(Frames);
BENCHMARK_CAPTURE(WholeFrame, rings_cog, "rings_cog")->Apply(Frames);
BENCHMARK_CAPTURE(WholeFrame, rings_flower, "rings_flower")->Apply(Frames);
BENCHMARK(WholeFrameInGroupHigh)->Apply(Frames);
BENCHMARK(RingsMoving)->Apply(Frames);
BENCHMARK(BoardAtRest)->Apply(Frames);
BENCHMARK(LevelOpening)->Apply(Frames);
BENCHMARK(Shopping)->Apply(Frames);
BENCHMARK(FinishPopup)->Apply(Frames);
BENCHMARK_CAPTURE(FirstOpening, shop, "shop")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpening, advert, "free-coins")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(InterfaceWalk)->Apply(Frames);
BENCHMARK(LogicWithoutDrawing)->Apply(Frames);

} // namespace
} // namespace Tolva::Benchmarks
