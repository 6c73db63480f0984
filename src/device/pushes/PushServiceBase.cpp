/*
 * Keeps the pending list and the system's schedule in step, and tracks whether the player allows
 * pushes. Each push is stored with a system id from NewId, and that id is what later cancels it or
 * identifies it as opened. Configure must run before Initialize, because it sets up the provider
 * and forwards its permission answers. Scheduling and cancelling are refused with a logged error
 * until isAllowed is true.
 */
#include "device/pushes/PushServiceBase.h"

#include "core/logging/DevLog.h"
#include "device/pushes/AndroidPushProvider.h"
#include "engine/runtime/Waits.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <utility>

namespace Tolva::Device {
namespace {

/// The time as "yyMMddHHmmssffffff".
std::string Stamp(Engine::LocalTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{:%y%m%d%H%M%S}{:06}", fmt::gmtime(seconds.time_since_epoch().count()),
                       (time - seconds).count());
}

} // namespace

PushServiceBase::PushServiceBase(Sdk::INotificationSdk& notifications, const Engine::Clock& clock, int sdkVersion)
    : clock(clock), provider(std::make_unique<AndroidPushProvider>(notifications, clock, sdkVersion)) {}

const Engine::Event<>& PushServiceBase::NotificationPermissionShowed() const {
    return provider->NotificationPermissionShowed();
}

void PushServiceBase::Configure() {
    provider->Configure();
    // Only Allowed is passed on as true; every other status counts as a refusal. This does not set
    // isAllowed, which changes when Initialize or TryRequestPermission reads the status.
    statusChanged = provider->NotificationPermissionStatusChanged().Subscribe([this](ProviderPermissionStatus status) {
        notificationPermission.Raise(status == ProviderPermissionStatus::Allowed);
    });
    LoadPendingPushes();
}

Engine::Task<> PushServiceBase::Initialize() {
    // Only an undecided player is asked. An earlier answer is taken over at once, without raising
    // NotificationPermission from here.
    if (provider->Status() == ProviderPermissionStatus::NotDetermined) {
        return TryRequestPermission();
    }
    isAllowed = provider->Status() == ProviderPermissionStatus::Allowed;
    return Engine::CompletedTask();
}

Engine::Task<> PushServiceBase::TryRequestPermission() {
    provider->TryRequestPermission();
    // The wait polls the provider through this, so the service has to outlive the task.
    auto answered =
        Engine::WaitWhile([this] { return provider->Status() == ProviderPermissionStatus::RequestPending; });
    co_await answered;
    isAllowed = provider->Status() == ProviderPermissionStatus::Allowed;
}

void PushServiceBase::SchedulePush(const PushNotification& push) {
    if (!isAllowed) {
        Core::DevLog::Error("Can't schedule push because provider is not allowed");
        return;
    }
    auto& pending = PendingPushes();
    // An equal push that is already pending is left alone, so calling twice gives one
    // notification. ReschedulePush therefore cancels first.
    if (std::ranges::find(pending, push, &PendingPushData::push) != pending.end()) {
        Core::DevLog::Info(fmt::format("Push {0} already scheduled", push.id));
        return;
    }
    const int id = NewId();
    // Added to the list straight away, so that the next NewId sees this id as taken.
    pending.push_back({id, push});
    Core::DevLog::Info(fmt::format("Push with type: {0} scheduled", push.id));
    provider->SchedulePush(id, push.title, push.body, push.fireTime, push.iconData);
}

int PushServiceBase::NewId() {
    const auto& pending = PendingPushes();
    // A whole set is scheduled in one instant, so the hash of the time is only where the search for a free id starts.
    for (std::size_t hash = std::hash<std::string>()(Stamp(clock.LocalNow()));; ++hash) {
        // The mask drops the sign bit, giving 0 to 2147483647. If the hash gives 41 while 41 and
        // 42 are pending, the loop returns 43; after 2147483647 it goes on at 0.
        const auto id = static_cast<int>(hash & std::numeric_limits<int>::max());
        if (std::ranges::find(pending, id, &PendingPushData::id) == pending.end()) {
            return id;
        }
    }
}

void PushServiceBase::CancelPush(const PushNotification& push) {
    if (!isAllowed) {
        Core::DevLog::Error("Can't cancel push because provider is not allowed");
        return;
    }
    auto& pending = PendingPushes();
    const auto found = std::ranges::find(pending, push, &PendingPushData::push);
    if (found == pending.end()) {
        Core::DevLog::Info("Push not scheduled");
        return;
    }
    // Copied out first, because erase invalidates the iterator.
    const int id = found->id;
    pending.erase(found);
    provider->CancelPush(id);
}

void PushServiceBase::ReschedulePush(const PushNotification& push) {
    if (!isAllowed) {
        Core::DevLog::Error("Can't reschedule push because provider is not allowed");
        return;
    }
    CancelPush(push);
    SchedulePush(push);
}

void PushServiceBase::CancelAllPushes() {
    if (!isAllowed) {
        Core::DevLog::Error("Can't reschedule push because provider is not allowed");
        return;
    }
    // Clears the list in memory only; the stored copy stays as it was until the next
    // SavePendingPushes.
    PendingPushes().clear();
    provider->CancelAllPushes();
}

std::optional<PushNotification> PushServiceBase::GetLastRespondedPush() {
    auto& pending = PendingPushes();
    // NO_PUSH is negative and pending ids are not, so it finds nothing and the result is empty.
    const auto found = std::ranges::find(pending, provider->GetLastRespondedPush(), &PendingPushData::id);
    if (found == pending.end()) {
        return std::nullopt;
    }
    PushNotification push = std::move(found->push);
    // Removed once reported, so a second call does not return the same push unless the list has
    // been loaded again.
    pending.erase(found);
    return push;
}

} // namespace Tolva::Device
