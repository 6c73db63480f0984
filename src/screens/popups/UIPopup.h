#pragma once

#include <string>

namespace Tolva::Screens {

enum class UIPopup {
    Finish = 0,
    RewardLoading = 1,
    RewardError = 2,
    Settings = 3,
    Gdpr = 6,
    RateUs = 7,
    Shop = 8,
    ShopReminder = 9,
    Confirmation = 10,
    EnterSpecialLevel = 11,
};

/// The enumerator's name, or the number of a value that has none.
std::string Name(UIPopup id);

} // namespace Tolva::Screens
