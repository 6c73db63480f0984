#include "engine/Host.h"

#include "engine/platform/Crypto.h"
#include "engine/storage/Files.h"

namespace Tolva::Engine {

namespace {

std::filesystem::path StoreFileIn(const std::filesystem::path& dataDirectory) {
    MakePrivateDirectory(dataDirectory);
    MakeContentsPrivate(dataDirectory);
    return dataDirectory / "prefs.db";
}

std::string InstallIdentifier(KeyValueStore& store) {
    static constexpr std::string_view KEY = "device_unique_identifier";
    static constexpr std::size_t BYTE_COUNT = 16;
    std::string identifier = store.GetString(KEY);
    if (identifier.size() != 2 * BYTE_COUNT || identifier.find_first_not_of("0123456789abcdef") != std::string::npos) {
        identifier = ToHex(SecureRandomBytes(BYTE_COUNT));
        store.SetString(KEY, identifier);
        store.Flush();
    }
    return identifier;
}

} // namespace

Host::Host(ApplicationInfo info, AssetFiles files, const Machine& machine)
    : application(std::move(info)), system(machine.system), audio(machine.audio),
      store(StoreFileIn(application.dataDirectory)), deviceUniqueIdentifier(InstallIdentifier(store)),
      assets(std::move(files)), localization(assets, system.Facts().locale),
      runtime(machine.time, machine.seed, machine.workerMode), screen(machine.screenSize) {
    screen.SetRefreshRate(machine.refreshRate);
    lifecycle.SetInternetReachable(system.IsInternetReachable());
    subscriptions += lifecycle.PauseChanged().Subscribe([this](bool paused) { audio.SetSuspended(paused); });
    subscriptions += lifecycle.FocusChanged().Subscribe([this](bool focused) {
        if (!focused) {
            input.CancelPresses();
        }
    });
}

void Host::RunFrame() {
    const KeyValueStore::Batch oneCommit(store);
    BeatWhenDue();
    runtime.RunFrame();
}

void Host::RunPaused() {
    BeatWhenDue();
    store.Flush();
}

void Host::BeatWhenDue() {
    if (const double now = clock.Time(TimeKind::Real); now >= nextBeat) {
        nextBeat = now + 1.0;
        lifecycle.SetInternetReachable(system.IsInternetReachable());
        lifecycle.Beat();
    }
}

} // namespace Tolva::Engine
