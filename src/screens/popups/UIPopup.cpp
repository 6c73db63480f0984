/*
 * Gives popup ids a readable form for messages. The switch has no default case, so a compiler that
 * warns of unhandled enumerators can point out a new id.
 */
#include "screens/popups/UIPopup.h"

namespace Tolva::Screens {

std::string Name(UIPopup id) {
    switch (id) {
    case UIPopup::Finish:
        return "Finish";
    case UIPopup::RewardLoading:
        return "RewardLoading";
    case UIPopup::RewardError:
        return "RewardError";
    case UIPopup::Settings:
        return "Settings";
    case UIPopup::Gdpr:
        return "Gdpr";
    case UIPopup::RateUs:
        return "RateUs";
    case UIPopup::Shop:
        return "Shop";
    case UIPopup::ShopReminder:
        return "ShopReminder";
    case UIPopup::Confirmation:
        return "Confirmation";
    case UIPopup::EnterSpecialLevel:
        return "EnterSpecialLevel";
    }
    // Reached only by a value without an enumerator: 4 gives "4".
    return std::to_string(static_cast<int>(id));
}

} // namespace Tolva::Screens
