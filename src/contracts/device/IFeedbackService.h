#pragma once

namespace Tolva::Device {

enum class Feedback {
    ItemMoveUp = 0,
    ItemMoveDown = 1,
    ColumnComplete = 2,
    LevelComplete = 3,
    ExtraItemAdded = 4,
    SystemTap = 5,
    AddCoins = 6
};

/// The haptic ticks, behind a switch that is kept across launches.
class IFeedbackService {
public:
    virtual ~IFeedbackService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;

    virtual void Feedback(Device::Feedback feedback) = 0;
};

} // namespace Tolva::Device
