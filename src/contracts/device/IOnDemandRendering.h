#pragma once

namespace Tolva::Device {

/// Counts the running animations. Every frame is drawn while there is one, and every second frame otherwise.
class IOnDemandRendering {
public:
    virtual ~IOnDemandRendering() = default;

    virtual void StartAnimation() = 0;
    /// Never takes the count below 0.
    virtual void StopAnimation() = 0;
    /// Forgets the animations whose stop never came.
    virtual void Reset() = 0;
};

} // namespace Tolva::Device
