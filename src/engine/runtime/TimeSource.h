#pragma once

#include <atomic>
#include <chrono>
#include <string>

namespace Tolva::Engine {

/// Microseconds, so that every date from year 1 to 9999 fits.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// Where time comes from. Any thread may ask.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    /// Seconds from some fixed moment; never goes back.
    virtual double SteadySeconds() const = 0;
    virtual UtcTime UtcNow() const = 0;
    /// How far the local time zone is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;
};

class SystemTimeSource final : public ITimeSource {
public:
    double SteadySeconds() const override;
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset(UtcTime at) const override;
};

/// Sets the zone of every SystemTimeSource, by its name in the time zone database. Call it before any thread starts.
void UseTimeZone(const std::string& name);

/// Time that passes only when told to, for the driver and for tests. It starts at noon UTC on 1 June 2026.
class VirtualTimeSource final : public ITimeSource {
public:
    void Advance(double seconds) { elapsed += seconds; }
    void SetUtcOffset(std::chrono::seconds value) { offset = value; }

    double SteadySeconds() const override { return elapsed; }
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset(UtcTime) const override { return offset; }

private:
    std::atomic<double> elapsed = 0.0;
    std::chrono::seconds offset{0};
};

} // namespace Tolva::Engine
