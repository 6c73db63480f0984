/*
 * Builds the notification templates from one JSON object. Each template is read by ReadPush, which
 * fetches its two language maps through ReadTexts; at both levels an absent key and an explicit
 * null mean the same, no template or no texts.
 */
#include "contracts/device/NotificationsConfig.h"

#include "engine/runtime/Json.h"

#include <cmath>
#include <stdexcept>

namespace Tolva::Device {
namespace {

constexpr double MAX_INTERVAL_MINUTES = 100.0 * 365 * 24 * 60;

std::map<std::string, std::string> ReadTexts(const Engine::Json& push, const char* name) {
    const Engine::Json texts = push.value(name, Engine::Json());
    return texts.is_null() ? std::map<std::string, std::string>() : texts.get<std::map<std::string, std::string>>();
}

std::optional<PushData> ReadPush(const Engine::Json& config, const char* name) {
    const Engine::Json push = config.value(name, Engine::Json());
    if (push.is_null()) {
        return std::nullopt;
    }
    const double minutes = push.value("time_interval_minutes", 0.0);
    // Checked while still a double, before the narrowing to float. The limit works out at
    // 52,560,000 minutes and is itself accepted, and the absolute value bounds negative intervals
    // as well.
    if (std::abs(minutes) > MAX_INTERVAL_MINUTES) {
        throw std::out_of_range("time_interval_minutes");
    }
    return PushData{.startCountingFromNextDay = push.value("start_counting_from_next_day", false),
                    .timeIntervalMinutes = static_cast<float>(minutes),
                    .localizationTitle = ReadTexts(push, "title"),
                    .localizationBody = ReadTexts(push, "body")};
}

} // namespace

void from_json(const Engine::Json& json, NotificationsConfig& config) {
    // All five reads finish before the assignment, so a throw leaves the caller's config as it
    // was.
    config = {.pushDayZero = ReadPush(json, "day_zero"),
              .pushDayOne = ReadPush(json, "day_one"),
              .pushDayThree = ReadPush(json, "day_three"),
              .pushDaySeven = ReadPush(json, "day_seven"),
              .pushDayFourteen = ReadPush(json, "day_fourteen")};
}

} // namespace Tolva::Device
