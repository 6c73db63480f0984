/*
 * Builds the engine's parts for one launch and drives them frame by frame. Both public entry
 * points go through Run, which first gives the once-a-second beat its chance, then either runs the
 * runtime's frame or flushes the store, all inside one store batch.
 */
#include "engine/Host.h"

#include "engine/platform/Crypto.h"

namespace Tolva::Engine {

namespace {

// Only 32 lowercase hex digits are accepted. Anything else is replaced by 16 fresh random bytes in
// hex and flushed at once, so that the next launch can read the same identifier.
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

// Members are initialised in the order in which the struct declares them: the store needs the
// application's data directory, the identifier needs the store, and the localization needs the
// assets. Moving a field in the header can break this.
Host::Host(ApplicationInfo info, AssetFiles files, const Machine& machine)
    : application(std::move(info)), system(machine.system), audio(machine.audio),
      store(application.dataDirectory / "prefs.db"), deviceUniqueIdentifier(InstallIdentifier(store)),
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
    Run(false);
}

void Host::RunPaused() {
    Run(true);
}

void Host::Run(bool isPaused) {
    bool isBeat = false;
    {
        // The inner scope exists to end the batch before Retry is reached below.
        const KeyValueStore::Batch oneCommit(store);
        isBeat = BeatWhenDue();
        if (isPaused) {
            store.Flush(); // Whatever the pause wrote.
        } else {
            runtime.RunFrame();
        }
    }
    // After the commit, which a store that cannot be written leaves to this.
    if (isBeat) {
        store.Retry();
    }
}

bool Host::BeatWhenDue() {
    const double now = clock.Time(TimeKind::Real);
    if (now < nextBeat) {
        return false;
    }
    // Counted from now, not from the time that was due, so a stall gives one beat and no burst:
    // due at 5.0 but reached at 8.2, the next is at 9.2.
    nextBeat = now + 1.0;
    lifecycle.SetInternetReachable(system.IsInternetReachable());
    lifecycle.Beat();
    return true;
}

} // namespace Tolva::Engine
