/*
 * Declares the vibration service, which maps game events to haptic effects while its switch is on.
 */
#pragma once

#include "contracts/core/IPreferences.h"
#include "contracts/device/IFeedbackService.h"
#include "sdk/haptics/IHapticsSdk.h"

namespace Tolva::Device {

class FeedbackService final : public IFeedbackService {
public:
    FeedbackService(Core::IPreferences& preferences, Sdk::IHapticsSdk& haptics);

    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool value) override;
    void Feedback(Device::Feedback feedback) override;

private:
    Core::IPreferences& preferences;
    Sdk::IHapticsSdk& haptics;
    // Read from the preferences at construction; a later change made there directly is not seen
    // here.
    bool isEnabled;
};

} // namespace Tolva::Device
