/*
 * Answers questions about URLs from a list of schemes, and records opened URLs instead of
 * launching anything.
 */
#include "engine/platform/VirtualSystem.h"

#include <algorithm>

namespace Tolva::Engine {

VirtualSystem::VirtualSystem(const DeviceSettings& settings, const std::filesystem::path& cacheDirectory)
    : facts(settings.Override({.cacheDirectory = cacheDirectory})),
      internetReachable(settings.internetReachable.value_or(true)), handledSchemes(settings.handledSchemes) {
    // Added to whatever the settings name. A scheme listed twice does no harm, as the check only
    // needs a count above zero.
    handledSchemes.insert(handledSchemes.end(), {"http", "https"});
}

bool VirtualSystem::CanOpenUrl(std::string_view url) const {
    return std::ranges::count(handledSchemes, SchemeOf(url)) > 0;
}

void VirtualSystem::OpenUrl(const std::string& url) {
    // The list of handled schemes is not consulted here, so a URL of another scheme is noted too.
    if (!SchemeOf(url).empty()) {
        openedUrls.push_back(url);
    }
}

} // namespace Tolva::Engine
