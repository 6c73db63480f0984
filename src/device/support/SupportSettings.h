#pragma once

#include "sdk/helpdesk/IHelpDeskSdk.h"

#include <cstdint>

namespace Tolva::Engine {
class SettingsSection;
}

namespace Tolva::Device {

/// The ids of a ticket's hidden fields. They belong to the help-desk account: another account needs its own.
struct TicketFieldIds {
    static constexpr std::int64_t FIELD_VERSION = 360026349658;
    static constexpr std::int64_t FIELD_DEVICE = 1900001936313;
    static constexpr std::int64_t FIELD_IDFA = 7981800471697;
    static constexpr std::int64_t FIELD_IDFV = 360025776937;
    static constexpr std::int64_t FIELD_IS_USER_NEW = 360027935258;
    static constexpr std::int64_t FIELD_LEVEL_COMPLETED = 8001961338257;
    static constexpr std::int64_t FIELD_ADJUST_ID = 12337611911697;

    void Read(Engine::SettingsSection& section);

    std::int64_t version = FIELD_VERSION;
    std::int64_t device = FIELD_DEVICE;
    std::int64_t idfa = FIELD_IDFA;
    std::int64_t idfv = FIELD_IDFV;
    std::int64_t isUserNew = FIELD_IS_USER_NEW;
    std::int64_t levelCompleted = FIELD_LEVEL_COMPLETED;
    std::int64_t adjustId = FIELD_ADJUST_ID;
};

struct SupportSettings {
    void Read(Engine::SettingsSection& section);

    /// The account of each store. Every build so far answers with the Android one.
    Sdk::HelpDeskAccount androidAccount;
    Sdk::HelpDeskAccount iosAccount;
    TicketFieldIds fields;
};

} // namespace Tolva::Device
