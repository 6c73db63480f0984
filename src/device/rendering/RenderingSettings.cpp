/*
 * Turns a performance group into a drawing size for the screen: Low sets a reduced size and works
 * it out again at each screen change, while High clears it. Configure either applies a known group
 * at once or subscribes for later ones, and an applied group ends with the settings event.
 */
#include "device/rendering/RenderingSettings.h"

#include "engine/platform/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Device {
namespace {

constexpr int LOW_SHORTER_SIDE = 720;
/// Keeps a window that is dragged into a sliver from asking for a picture larger than a driver can make.
constexpr int LOW_LONGEST_SIDE = 4096;

} // namespace

void AndroidRenderingSettings::Configure() {
    if (const PerformanceGroup group = performanceService.CurrentGroup(); group != PerformanceGroup::NotDetermined) {
        Apply(group);
    } else {
        groupChanged = performanceService.GroupChanged().Subscribe([this](PerformanceGroup value) { Apply(value); });
    }
}

void AndroidRenderingSettings::Apply(PerformanceGroup group) {
    if (group == PerformanceGroup::Low) {
        LowerResolution();
        screenChanged = screen.Changed().Subscribe([this] { LowerResolution(); });
    } else if (group == PerformanceGroup::High) {
        // Without this, the next screen change after a move from Low to High would lower the
        // resolution again.
        screenChanged.Disconnect();
        screen.SetDrawingSize(std::nullopt);
    } else {
        throw std::out_of_range("group");
    }
    settingsChanged.Raise();
}

void AndroidRenderingSettings::LowerResolution() {
    // The floor of 1 keeps a window with a zero side from causing a division by zero below.
    const int shorter = std::max(std::min(screen.Width(), screen.Height()), 1);
    const int longer = std::max(screen.Width(), screen.Height());
    // Keeps the window's proportions: 1080 by 2400 gives 2400 * 720 / 1080 = 1600, so the picture
    // is 720 by 1600. A window of 100 by 2000 would give 14400 and is cut to 4096.
    const int length =
        std::min(static_cast<int>(static_cast<float>(longer * LOW_SHORTER_SIDE) / static_cast<float>(shorter)),
                 LOW_LONGEST_SIDE);
    screen.SetDrawingSize(screen.Width() <= screen.Height() ? glm::ivec2(LOW_SHORTER_SIDE, length)
                                                            : glm::ivec2(length, LOW_SHORTER_SIDE));
}

} // namespace Tolva::Device
