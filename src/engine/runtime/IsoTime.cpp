/*
 * Writes and reads ISO 8601 times to the microsecond. Formatting splits a count since the epoch
 * into a date and a time of day, then adds the zone. Parsing runs a Reader once from front to
 * back, each call consuming what it accepts, so the calls must follow the order of the text;
 * whatever does not fit throws.
 */
#include "engine/runtime/IsoTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Tolva::Engine {
namespace {

using namespace std::chrono;

constexpr std::string_view DIGITS = "0123456789";

std::string DateAndTime(microseconds sinceEpoch) {
    // Rounds down, not towards zero, so times before 1970 work: one microsecond before the epoch
    // is day -1 at 23:59:59.999999.
    const days day = floor<days>(sinceEpoch);
    const year_month_day date{sys_days(day)};
    const hh_mm_ss clock(sinceEpoch - day);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}", int(date.year()),
                                   unsigned(date.month()), unsigned(date.day()), clock.hours().count(),
                                   clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
    // The fraction has six digits here, so trimming stops at the point at the latest: ".250000"
    // becomes ".25", while ".000000" leaves a bare point, removed below.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

/// Takes a text apart from its front.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    bool Skip(char expected) {
        const bool found = rest.starts_with(expected);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    /// A number of exactly that many digits, and the separator after it, if one is given.
    int Number(std::size_t length, int largest, char separator = '\0') {
        // Takes the whole run of digits, so a number that is too long fails the length check
        // instead of leaving digits behind. The check also comes before stoi, which would throw
        // another type of exception for an empty text.
        const std::string_view digits = TakeDigits();
        Require(digits.size() == length && (separator == '\0' || Skip(separator)));
        const int number = std::stoi(std::string(digits));
        Require(number <= largest);
        return number;
    }

    microseconds Fraction() {
        std::string digits(TakeDigits());
        Require(!digits.empty());
        // Pads or cuts to microseconds: "25" becomes 250000, and digits past the sixth are
        // dropped.
        digits.resize(6, '0');
        return microseconds(std::stoi(digits));
    }

    minutes Offset() {
        if (Skip('Z')) {
            return {};
        }
        const bool ahead = Skip('+');
        Require(ahead || Skip('-'));
        const hours whole(Number(2, 23, ':'));
        const minutes offset = whole + minutes(Number(2, 59));
        return ahead ? offset : -offset;
    }

    bool IsAtEnd() const { return rest.empty(); }

    static void Require(bool condition) {
        if (!condition) {
            throw std::runtime_error("not an ISO 8601 date and time");
        }
    }

private:
    std::string_view TakeDigits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of(DIGITS));
        rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view rest;
};

} // namespace

std::string FormatIsoTime(UtcTime time) {
    return DateAndTime(time.time_since_epoch()) + 'Z';
}

std::string FormatIsoTime(UtcTime time, LocalTime local) {
    // The sign is kept apart from the parts: -330 minutes gives '-', 5 and 30, hence "-05:30".
    const hh_mm_ss offset(round<minutes>(local.time_since_epoch() - time.time_since_epoch()));
    return fmt::format("{}{}{:02}:{:02}", DateAndTime(local.time_since_epoch()), offset.is_negative() ? '-' : '+',
                       offset.hours().count(), offset.minutes().count());
}

UtcTime ParseIsoTime(std::string_view text) {
    Reader reader(text);
    // Braces evaluate their items from left to right, which the Reader relies on.
    const year_month_day date{year(reader.Number(4, 9999, '-')), month(reader.Number(2, 12, '-')),
                              day(reader.Number(2, 31, 'T'))};
    // The Reader lets days up to 31 through for every month; this rejects 30 February.
    Reader::Require(date.ok());
    UtcTime time = sys_days(date) + hours(reader.Number(2, 23, ':'));
    time += minutes(reader.Number(2, 59, ':'));
    time += seconds(reader.Number(2, 59));
    if (reader.Skip('.')) {
        time += reader.Fraction();
    }
    // Local time is ahead of UTC by the offset: 14:00 at +02:00 becomes 12:00.
    time -= reader.Offset();
    Reader::Require(reader.IsAtEnd());
    return time;
}

} // namespace Tolva::Engine
