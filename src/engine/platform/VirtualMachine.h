#pragma once

#include "engine/Host.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/VirtualSystem.h"
#include "engine/runtime/TimeSource.h"

namespace Tolva::Engine {

/// A machine without a display, a sound card or a clock of its own. It outlives the launches that run on it.
struct VirtualMachine {
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    VirtualMachine(const DeviceSettings& settings, const std::filesystem::path& dataDirectory);

    Machine ForLaunch(std::uint64_t seed, glm::ivec2 screenSize) {
        return {time, system, audio, seed, Runtime::WorkerMode::Lockstep, screenSize};
    }

    void RunFrame(Host& host);
    void RunSeconds(Host& host, double seconds);
    /// Leaves the application for that much real time, and comes back.
    void Background(Host& host, double seconds);

    VirtualTimeSource time;
    VirtualSystem system;
    SilentAudioDevice audio;
};

} // namespace Tolva::Engine
