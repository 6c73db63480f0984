#pragma once

#include "sdk/haptics/IHapticsSdk.h"

namespace Tolva::Engine {
class ISystem;
}

namespace Tolva::Sdk {

/// Haptics on the two motors of a controller.
class RumbleHaptics final : public IHapticsSdk {
public:
    explicit RumbleHaptics(Engine::ISystem& system) : system(system) {}

    void PlayPreset(HapticPreset preset) override;
    void PlayEmphasis(float amplitude, float frequency) override;

private:
    Engine::ISystem& system;
};

} // namespace Tolva::Sdk
