/*
 * Stores the moment a cooldown ends and derives the button's state from it by comparison with the
 * clock. Setting a time writes it to the store and refreshes the view, which starts the countdown
 * task; that task rewrites the text each second and refreshes the view again at the end. The store
 * must be supplied through `Construct` before any of this runs.
 */
#include "screens/controls/UICooldownableButton.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdint>

namespace Tolva::Screens {
namespace {

namespace chrono = std::chrono;

// A stored time is a signed 64-bit number in decimal. Its low 62 bits count ticks of 100 ns since the start of year 1,
// and its top bit says that they are UTC, to be shown as local time; without it they are local time already.
using Ticks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
// About 3.16e18 ticks, which fits in the 62 bits; their upper limit is about 4.61e18, so a masked
// number can still lie beyond the calendar and has to be checked.
constexpr Ticks LAST_TICK = chrono::sys_days(chrono::year(10000) / 1 / 1) - FIRST_DAY - Ticks(1);
constexpr std::uint64_t LOCAL_TIME_FLAG = std::uint64_t{1} << 63;
constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << 62) - 1;

std::string FormatTime(Engine::UtcTime time) {
    const Ticks ticks = time - FIRST_DAY;
    // With the top bit set the signed number is negative, so the stored text begins with a minus
    // sign.
    return std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks.count()) | LOCAL_TIME_FLAG));
}

std::optional<Engine::UtcTime> ParseTime(const std::string& text, chrono::seconds utcOffset) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const auto bits = static_cast<std::uint64_t>(number);
    const Ticks ticks(bits & TICKS_MASK);
    // The comparison with `end` rejects text with anything after the number. Zero ticks mean that
    // no time is set, which is also how the default "0" for an absent key is read.
    if (error != std::errc() || end != text.data() + text.size() || ticks == Ticks::zero() || ticks > LAST_TICK) {
        return std::nullopt;
    }
    const Engine::UtcTime time = FIRST_DAY + chrono::floor<chrono::microseconds>(ticks);
    // A local time of 15:00 at an offset of two hours becomes 13:00 UTC.
    return (bits & LOCAL_TIME_FLAG) != 0 ? time : time - utcOffset;
}

} // namespace

bool UICooldownableButton::IsCooldown() const {
    const std::optional<Engine::UtcTime> end = StoredTime();
    return end && *end >= GetClock().UtcNow();
}

void UICooldownableButton::SetCooldownTime(float seconds) {
    // Replaces an earlier end even if that one lay further ahead.
    SetStoredTime(GetClock().UtcNow() + chrono::round<chrono::microseconds>(chrono::duration<double>(seconds)));
    UpdateView();
}

void UICooldownableButton::UpdateView() {
    const bool isCooldown = IsCooldown();
    for (Engine::SceneObject* content : parts.contentToHide) {
        content->SetActive(!isCooldown);
    }
    parts.canvasGroup.SetEnabled(isCooldown);
    parts.cooldownText.Object().SetActive(isCooldown);
    if (isCooldown) {
        // Cancelling first keeps two countdowns from running side by side. This stays inside the
        // branch because `CountDown` itself calls this method as it ends.
        Tasks().Cancel();
        Tasks().Start(CountDown());
    }
}

std::optional<Engine::UtcTime> UICooldownableButton::StoredTime() const {
    // A parsed time is kept, so the text and the UTC offset are not read again. A failed parse
    // leaves this empty, and the next call tries once more.
    if (!storedTime) {
        storedTime = ParseTime(store->GetString(parts.identifier, "0"), GetClock().UtcOffset());
    }
    return storedTime;
}

void UICooldownableButton::SetStoredTime(Engine::UtcTime time) {
    storedTime = time;
    store->SetString(parts.identifier, FormatTime(time));
    store->Flush();
}

Engine::Task<> UICooldownableButton::CountDown() {
    onCooldownStarted.Raise();
    while (IsCooldown()) {
        // `IsCooldown` has just found a time, so it can be dereferenced. Rounding up turns 64.2
        // seconds into 65, shown as "01:05", and keeps a last fraction at "00:01".
        const auto left = chrono::ceil<chrono::seconds>(*StoredTime() - GetClock().UtcNow()).count();
        parts.cooldownText.SetText(fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
        co_await Engine::Delay(1);
    }
    // Listeners run before the view changes back, but `IsCooldown` is already false for them.
    onCooldownFinished.Raise();
    UpdateView();
}

} // namespace Tolva::Screens
