#pragma once

#include <optional>

namespace Tolva::Engine {
struct AudioClip;
}

namespace Tolva::Device {

/// The background music, behind a switch that is kept across launches.
class IMusicService {
public:
    virtual ~IMusicService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;

    /// Changes the piece; none leaves silence. The piece that is already set is left as it is.
    virtual void Play(const std::optional<Engine::AudioClip>& clip) = 0;
};

} // namespace Tolva::Device
