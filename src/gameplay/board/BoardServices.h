#pragma once

namespace Tolva::Device {
class IFeedbackService;
class IOnDemandRendering;
class ISoundService;
} // namespace Tolva::Device

namespace Tolva::Gameplay {

/// What every moving part of the board asks of the device.
struct BoardServices {
    Device::ISoundService& sound;
    Device::IFeedbackService& feedback;
    Device::IOnDemandRendering& onDemandRendering;
};

} // namespace Tolva::Gameplay
