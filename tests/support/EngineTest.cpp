/*
 * Starts an engine on a virtual machine for each test, steps it frame by frame, and shuts it down
 * with a check of the error log. Waiting for other threads uses real time, while the frames
 * advance the machine.
 */
#include "support/EngineTest.h"

#include "engine/runtime/WorkerPool.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace Tolva::Tests {

using namespace std::chrono_literals;

EngineTest::EngineTest() {
    Relaunch();
}

EngineTest::~EngineTest() {
    // The host goes first, so that exceptions logged while it shuts down are counted too.
    host.reset();
    EXPECT_THAT(TakeLog(Engine::Severity::Exception), testing::IsEmpty());
}

void EngineTest::TearDown() {
    if (host) {
        host->world.DestroyAll();
    }
}

void EngineTest::Relaunch() {
    // Without this, the new host would be built while the old one still runs on the same machine
    // and data.
    host.reset();
    host = std::make_unique<Engine::Host>(application, Engine::AssetFiles::BesideProgram(),
                                          machine.ForLaunch(1, {540, 1080}));
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        machine.RunFrame(*host);
    }
}

void EngineTest::RunUntil(const std::function<bool()>& condition) {
    // Measured on the real clock, so a condition that never comes true ends in an error however
    // fast the frames run.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("what the test waits for did not happen");
        }
        RunFrames();
        std::this_thread::sleep_for(100us);
    }
}

std::vector<Engine::Json> EngineTest::ReadLines(const std::string& name) {
    // The workers do the writing, so reading earlier could miss lines.
    host->runtime.Workers().WaitUntilIdle();
    return ReadJsonLines(directory.Path() / name);
}

std::vector<Engine::Json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(Engine::ParseJson(line));
    }
    return lines;
}

} // namespace Tolva::Tests
