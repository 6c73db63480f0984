#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/ISystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Localization.h"
#include "engine/ui/kit/Theme.h"

#include <cstdint>
#include <string>

namespace Tolva::Engine {

/// The outside world as one launch sees it: the real machine in the game, a virtual one under the driver.
struct Machine {
    const ITimeSource& time;
    ISystem& system;
    IAudioDevice& audio;
    std::uint64_t seed;
    Runtime::WorkerMode workerMode;
    glm::ivec2 screenSize;
    int refreshRate = 60;
};

/// The whole engine of one launch, but for the window. Only installers see it; they hand each service its parts.
/// The data directory must be there already (SingleInstance makes it). The constructor throws std::runtime_error when
/// the assets or the data directory cannot be used.
struct Host {
    Host(ApplicationInfo application, AssetFiles files, const Machine& machine);

    /// Runs the logic of one frame. What it flushes is stored at its end, before it is drawn, in one commit: a kill
    /// never leaves half of what one tap did.
    void RunFrame();
    /// Stands in for the frame while the application is paused.
    void RunPaused();

    const ApplicationInfo application;
    ISystem& system;
    IAudioDevice& audio;
    KeyValueStore store;
    /// Random for each install; it says nothing about the machine.
    const std::string deviceUniqueIdentifier;
    Assets assets;
    Localization localization;
    Theme theme{assets, localization};
    Runtime runtime;
    const Clock& clock = runtime.GetClock();
    Lifecycle& lifecycle = runtime.GetLifecycle();
    Screen screen;
    Input input;
    World world{runtime, screen, input};
    SceneManager scenes{world};

private:
    void Run(bool isPaused);
    /// True when it beat: about once a second of real time, however many frames that takes.
    bool BeatWhenDue();

    double nextBeat = 0.0;
    Subscriptions subscriptions;
};

} // namespace Tolva::Engine
