#pragma once

namespace Tolva::Sdk {

enum class HapticPreset { Selection, MediumImpact };

/// The haptics library. A device that cannot vibrate takes every call and does nothing.
class IHapticsSdk {
public:
    virtual ~IHapticsSdk() = default;

    virtual void PlayPreset(HapticPreset preset) = 0;
    /// One short pulse. Both arguments run from 0 to 1; a low frequency feels dull and a high one sharp.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
};

} // namespace Tolva::Sdk
