/*
 * Provides two versions of the tracking permission step, neither of which shows a prompt. One
 * refreshes the device information and finishes; the other finishes at once. Callers can await
 * either like a step that takes time.
 */
#pragma once

#include "contracts/ads/IAttPresenter.h"
#include "contracts/backend/IDeviceInfo.h"
#include "sdk/attribution/IAttributionSdk.h"

namespace Tolva::Ads {

/// This platform has no tracking prompt. The step only refreshes the device facts, which consent may have changed.
class AttPresenter final : public IAttPresenter {
public:
    static constexpr int ATT_TRACKING_MANAGER_AUTHORIZATION_STATUS_NOT_DETERMINED = 0;
    static constexpr int ATT_TRACKING_MANAGER_AUTHORIZATION_STATUS_AUTHORIZED = 3;

    AttPresenter(Backend::IDeviceInfoSource& backend, const Sdk::IAttributionSdk& attribution)
        : backend(backend), attribution(attribution) {}

    bool IsAttAlreadySeen() const {
        // Any status above "not determined" counts as seen, whatever the answer was: 0 gives
        // false, 3 gives true.
        return attribution.AppTrackingAuthorizationStatus() > ATT_TRACKING_MANAGER_AUTHORIZATION_STATUS_NOT_DETERMINED;
    }

    Engine::Task<> Process() override {
        // Nothing is awaited, so the task is complete once the refresh call returns.
        backend.UpdateDeviceInfo();
        co_return;
    }

private:
    Backend::IDeviceInfoSource& backend;
    const Sdk::IAttributionSdk& attribution;
};

class NoopAttPresenter final : public IAttPresenter {
public:
    Engine::Task<> Process() override { return Engine::CompletedTask(); }
};

} // namespace Tolva::Ads
