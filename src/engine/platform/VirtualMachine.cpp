/*
 * Drives a host in virtual time: a frame first advances the clock by a fixed step and then runs
 * the host, so the host's code sees the new time.
 */
#include "engine/platform/VirtualMachine.h"

#include <cmath>

namespace Tolva::Engine {

VirtualMachine::VirtualMachine(const DeviceSettings& settings, const std::filesystem::path& dataDirectory)
    : system(settings, dataDirectory / "cache") {
    if (settings.timeZone) {
        UseTimeZone(*settings.timeZone);
        // Asked for at the virtual date, because a zone's offset can change over the year.
        time.SetUtcOffset(SystemTimeSource().UtcOffset(time.UtcNow()));
    }
}

void VirtualMachine::RunFrame(Host& host) {
    time.Advance(FRAME_SECONDS);
    host.RunFrame();
}

void VirtualMachine::RunSeconds(Host& host, double seconds) {
    // Rounded to whole frames: 0.5 seconds run 30 of them, 0.005 seconds none.
    for (long frames = std::lround(seconds / FRAME_SECONDS); frames > 0; --frames) {
        RunFrame(host);
    }
}

void VirtualMachine::Background(Host& host, double seconds) {
    host.lifecycle.SetPaused(true);
    host.RunPaused();
    // One jump with no frames in between, however long the absence.
    time.Advance(seconds);
    host.RunPaused();
    host.lifecycle.SetFocus(true);
}

} // namespace Tolva::Engine
