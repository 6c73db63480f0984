#pragma once

#include "contracts/device/IFeedbackService.h"
#include "contracts/device/ISoundService.h"

namespace Tolva::Screens {

/// What a button sounds and feels like.
inline void PlayTapFeedback(Device::ISoundService& sound, Device::IFeedbackService& feedback) {
    sound.Play(Device::Sound::SystemTap);
    feedback.Feedback(Device::Feedback::SystemTap);
}

} // namespace Tolva::Screens
