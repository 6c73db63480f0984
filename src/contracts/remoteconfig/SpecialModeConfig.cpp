/*
 * Turns the JSON of the special mode record into a SpecialModeConfig and rejects one that breaks
 * its rules. The JSON library's get calls from_json, which reads every member first and checks the
 * reward and the cycle last. A throw makes ReadRecord offer its next candidate, so one bad member
 * discards the whole record.
 */
#include "contracts/remoteconfig/SpecialModeConfig.h"

#include "engine/runtime/Json.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tolva::RemoteConfig {
namespace {

using Gameplay::LevelLayoutType;

void ReadInt(const Engine::Json& json, const char* name, int& value) {
    if (json.contains(name)) {
        value = Engine::ToInt(json.at(name));
    }
}

std::vector<LevelLayoutType> ReadLayouts(const Engine::Json& json, const char* name) {
    std::vector<LevelLayoutType> layouts;
    // A missing name and an explicit null both become null here, hence an empty list; any other
    // non-array throws in get_ref.
    const Engine::Json list = json.value(name, Engine::Json());
    if (list.is_null()) {
        return layouts;
    }
    for (const Engine::Json& item : list.get_ref<const Engine::Json::array_t&>()) {
        // The enum can hold any int, so the check has to follow the cast: [3, 4] passes, [3, 5]
        // throws.
        const auto layout = static_cast<LevelLayoutType>(Engine::ToInt(item));
        if (layout != LevelLayoutType::Custom && layout != LevelLayoutType::Horizontal) {
            throw std::out_of_range(fmt::format("\"{}\" names the unknown layout {}", name, item.dump()));
        }
        layouts.push_back(layout);
    }
    return layouts;
}

} // namespace

void from_json(const Engine::Json& json, SpecialModeConfig& config) {
    config.popupShowingEnabled = json.value("show_popup", config.popupShowingEnabled);
    ReadInt(json, "popup_first_show", config.popupFirstShow);
    ReadInt(json, "popup_frequency", config.popupFrequency);
    ReadInt(json, "level_complete_reward", config.levelCompleteReward);
    config.initialLevelOrder = ReadLayouts(json, "initial_level_order");
    config.frequencyLevelOrder = ReadLayouts(json, "frequency_level_order");
    if (config.levelCompleteReward < 0) {
        throw std::out_of_range("\"level_complete_reward\" cannot be negative");
    }
    // A missing, null or empty list ends here alike, whereas initial_level_order may be empty.
    if (config.frequencyLevelOrder.empty()) {
        throw std::invalid_argument("\"frequency_level_order\" must name at least one layout");
    }
}

} // namespace Tolva::RemoteConfig
