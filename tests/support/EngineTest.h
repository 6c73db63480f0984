#pragma once

#include "engine/Host.h"
#include "engine/platform/VirtualMachine.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/LogCollector.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tolva::Tests {

/// The real engine on a virtual machine, with the shipped assets and a data directory of its own.
/// An exception that escapes into the error log fails the test, unless the test takes it with TakeLog.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Destroys the scene's objects while the services of a derived fixture, which they use, are still there.
    void TearDown() override;

    /// Ends the engine and starts it again on the same machine and data. Drop whatever used the old one first.
    void Relaunch();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { machine.RunSeconds(*host, seconds); }
    /// Runs frames until the condition holds, giving other threads real time. Throws after half a minute.
    void RunUntil(const std::function<bool()>& condition);

    /// Runs frames until the task has finished, and gives its outcome.
    template <typename T>
    T Await(Engine::Task<T> task) {
        RunUntil([&] { return task.IsFinished(); });
        return task.Result();
    }

    /// Where a test puts its objects.
    Engine::SceneObject& Root() { return host->world.PersistentRoot(); }
    /// Takes the error log's entries of one severity.
    std::vector<std::string> TakeLog(Engine::Severity severity) { return log.Take(severity); }
    /// The lines of a JSON-lines file in the data directory, once the workers have written them.
    std::vector<Engine::Json> ReadLines(const std::string& name);

private:
    Engine::LogCollector log;

protected:
    TemporaryDirectory directory;
    Engine::ApplicationInfo application{"Tolva", "com.harrowdell.tolva", "1.0.0", 1, false, directory.Path()};
    Engine::VirtualMachine machine{{}, directory.Path()};
    std::unique_ptr<Engine::Host> host;
};

/// The lines of a JSON-lines file; none when there is no such file.
std::vector<Engine::Json> ReadJsonLines(const std::filesystem::path& file);

} // namespace Tolva::Tests
