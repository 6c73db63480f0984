/*
 * Runs the game on the fixture's own directory, where tests edit its preferences before a launch
 * and read its line files afterwards.
 */
#include "game/GameTest.h"

#include "engine/platform/SettingsSection.h"
#include "engine/runtime/WorkerPool.h"
#include "support/EngineTest.h"

namespace Tolva::Tests {

void GameTest::Launch(std::string_view settings) {
    game.emplace(options, Engine::SettingsSection::Parse<App::Settings>(Engine::ParseJson(settings)));
}

void GameTest::EditStore(const std::function<void(Engine::KeyValueStore&)>& edit) {
    Engine::KeyValueStore store(directory.Path() / "prefs.db");
    edit(store);
}

std::vector<Engine::Json> GameTest::ReadLines(const std::string& name) {
    // Lines may still be queued on the workers of a running game, so they finish first.
    if (game && game->IsRunning()) {
        game->Host().runtime.Workers().WaitUntilIdle();
    }
    return ReadJsonLines(directory.Path() / name);
}

} // namespace Tolva::Tests
