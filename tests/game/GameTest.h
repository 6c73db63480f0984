#pragma once

#include "driver/Driver.h"
#include "engine/runtime/Json.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Tests {

/// The whole game under the driver, on a data directory of its own.
class GameTest : public testing::Test {
protected:
    /// The first launch, with the text of a settings file. Later ones are `game->Launch()`.
    void Launch(std::string_view settings = "{}");
    /// Writes to the stored preferences while the game is not running.
    void EditStore(const std::function<void(Engine::KeyValueStore&)>& edit);
    /// The lines of a JSON-lines file in the data directory, once the game has written them.
    std::vector<Engine::Json> ReadLines(const std::string& name);

    TemporaryDirectory directory;
    App::LaunchOptions options{.dataDirectory = directory.Path()};
    std::optional<Tools::Driver> game;
};

} // namespace Tolva::Tests
