#pragma once

#include "contracts/gameplay/DebugSignals.h"
#include "engine/runtime/SignalBus.h"
#include "gameplay/BoardText.h"
#include "gameplay/board/layout/GameFieldLayoutSettings.h"
#include "gameplay/levels/LevelFlow.h"
#include "gameplay/levels/flow/GameContext.h"
#include "levels/Solver.h"
#include "support/EngineTest.h"
#include "support/TestPreferences.h"
#include "support/TestRemoteConfig.h"

#include <fmt/format.h>

#include <optional>
#include <sstream>
#include <string>

namespace Tolva::Tests {

/// A pool's text that is read from memory.
inline Gameplay::LevelAsset::TextReader TextReading(std::string text) {
    return [text = std::move(text)] { return std::make_unique<std::istringstream>(text); };
}

/// The real level flow over the real store, with small pools: 3 tutorial, 5 standard, 2 question and 2 of each special
/// kind, the random twins taking the last 3 or all. The config "short" has 2 standard levels and nothing else.
class LevelFlowTest : public EngineTest {
protected:
    static constexpr int FIRST_STANDARD = 3;
    static constexpr const char* START = "ABAB BABA - - -"; // Every level's, with the extra column.

    LevelFlowTest() {
        signals.Declare<Gameplay::DebugLevelCompleteSignal>();
        signals.Declare<Gameplay::DebugSkipTutorialSignal>();
        signals.Declare<Gameplay::DebugPass100LevelsSignal>();
        signals.Declare<Gameplay::DebugBack20LevelsSignal>();
        signals.Declare<Gameplay::DebugMoveToLevelSignal>();
        SetQuestions(1000, 1000);
        Launch();
    }

    /// A new launch on the same store, as after a kill: nothing is saved first.
    void Launch(Gameplay::LevelConfigs configs = Configs()) {
        flow.reset();
        stored.emplace(*host);
        flow.emplace(std::move(configs),
                     Gameplay::LevelFlow::Dependencies{
                         stored->persistence, stored->preferences, remote, context, layouts, seeds, host->lifecycle,
                         signals,
                         [this](const Gameplay::UnplayableLevelError& error) { unplayable.push_back(error.what()); }});
    }

    /// Leaves the application, which is killed in the background, and comes back to a loaded level.
    void Restart() {
        host->lifecycle.SetPaused(true);
        host->lifecycle.SetPaused(false);
        Launch();
        Levels().LoadLevel();
    }

    Gameplay::ILevelsController& Levels() { return flow->LevelsController(); }
    Gameplay::ILevelModel& Level() { return *Levels().CurrentLevel(); }
    Core::IPrefsPersistence& Store() { return stored->persistence; }

    void SetQuestions(int firstLevel, int frequency) {
        remote.Set("QuestionsMode_firstLevel", firstLevel);
        remote.Set("QuestionsMode_frequency", frequency);
    }

    /// Wins the loaded level by taps, and returns its id.
    std::string Win() {
        const auto solution = LevelMaker::Solve(LevelMaker::Board(Level()));
        for (const LevelMaker::Move move : solution.value()) {
            Tap(Level(), {move.from, move.to});
        }
        return Level().Id();
    }

    static Gameplay::LevelAsset Pool(Gameplay::LevelProviderType type, int count, Gameplay::RandomTail tail = {}) {
        constexpr auto RUN = [](int colorId) { return Engine::Json{{"colorId", colorId}, {"size", 1}}; };
        Engine::Json line{{"LevelType", type == Gameplay::LevelProviderType::Question ? 1 : 0}};
        for (const Engine::Json& runs :
             {Engine::Json{RUN(1), RUN(0), RUN(1), RUN(0)}, Engine::Json{RUN(0), RUN(1), RUN(0), RUN(1)},
              Engine::Json::array(), Engine::Json::array()}) {
            line["Flasks"].push_back({{"segments", runs}, {"maxSegmentsCount", 4}});
        }
        std::string text;
        for (int index = 0; index < count; ++index) {
            text += line.dump() + '\n';
        }
        return {type, fmt::format("{}.jsonl", Name(type)), TextReading(text), tail};
    }

    static Gameplay::LevelConfigs Configs() {
        using enum Gameplay::LevelProviderType;
        const Gameplay::RandomTail lastThree{.moveToEndCount = 1, .takeLastLevelsCount = 3};
        const Gameplay::RandomTail tooMany{.moveToEndCount = 50, .takeLastLevelsCount = 9};
        return {"default",
                {{"default",
                  {Pool(Tutorial, 3), Pool(Standard, 5, lastThree), Pool(Question, 2, tooMany),
                   Pool(SpecialCustom, 2, {.takeCountType = Gameplay::TakeCountType::LevelsCount}),
                   Pool(SpecialHorizontal, 2)}},
                 {"short", {Pool(Standard, 2, lastThree)}}}};
    }

    TestRemoteConfig remote;
    Gameplay::GameContext context;
    Engine::SeedSource seeds{1};
    Engine::SignalBus signals;
    Gameplay::GameFieldLayouts layouts = Gameplay::GameFieldLayouts::Load(host->assets, "tunables/layouts.json");
    std::optional<TestPreferences> stored;
    std::optional<Gameplay::LevelFlow> flow;
    /// What the flow has reported that it cannot play.
    std::vector<std::string> unplayable;
};

} // namespace Tolva::Tests
