#pragma once

#include <memory>

namespace Tolva::Engine {
class AudioClip;
}

namespace Tolva::Device {

/// The background music, behind a switch that is kept across launches.
class IMusicService {
public:
    virtual ~IMusicService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;

    /// Changes the piece; null leaves silence. The piece that is already set is left as it is.
    virtual void Play(std::shared_ptr<const Engine::AudioClip> clip) = 0;
};

} // namespace Tolva::Device
