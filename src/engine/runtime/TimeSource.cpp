/*
 * Reads steady, UTC and local time from the system, and derives virtual UTC from the seconds
 * advanced.
 */
#include "engine/runtime/TimeSource.h"

#include <cstdlib>
#include <ctime>

namespace Tolva::Engine {

using namespace std::chrono;

double SystemTimeSource::SteadySeconds() const {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

UtcTime SystemTimeSource::UtcNow() const {
    return time_point_cast<microseconds>(system_clock::now());
}

seconds SystemTimeSource::UtcOffset(UtcTime at) const {
    // Rounds down, also before 1970: half a second before the epoch becomes -1, not 0.
    const std::time_t time = floor<seconds>(at).time_since_epoch().count();
    std::tm local{};
    return seconds(localtime_r(&time, &local) != nullptr ? local.tm_gmtoff : 0);
}

void UseTimeZone(const std::string& name) {
    setenv("TZ", name.c_str(), 1);
    // Applies the variable now, since localtime_r need not read it again.
    tzset();
}

UtcTime VirtualTimeSource::UtcNow() const {
    static constexpr UtcTime START = sys_days(year(2026) / 6 / 1) + hours(12);
    // After 90.5 seconds this gives 12:01:30.5.
    return START + round<microseconds>(duration<double>(elapsed.load()));
}

} // namespace Tolva::Engine
