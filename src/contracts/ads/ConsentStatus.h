#pragma once

namespace Tolva::Ads {

/// The player's answer to the privacy question. The numbers are stored in the preferences.
enum class ConsentStatus { NotDetermined = 0, Accepted = 1, OptedOut = 2 };

} // namespace Tolva::Ads
