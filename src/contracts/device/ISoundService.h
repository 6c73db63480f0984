#pragma once

namespace Tolva::Engine {
struct AudioClip;
}

namespace Tolva::Device {

enum class Sound {
    ItemMoveUp = 0,
    ItemMoveDown = 1,
    ColumnComplete = 2,
    LevelComplete = 3,
    ExtraItemAdded = 4,
    SystemTap = 5,
    FlyingCoins = 6,
    ItemSpin = 7
};

/// The sound effects, behind a switch that is kept across launches.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;

    /// Throws std::logic_error for a sound that the settings give no clip.
    virtual void Play(Sound sound) = 0;
    /// The landing of a ring at that position of its column, from the bottom. Silent beyond the scale's notes.
    virtual void PlayItemDown(int index) = 0;
    virtual void PlayBackground(const Engine::AudioClip& clip) = 0;
};

} // namespace Tolva::Device
