#pragma once

#include <stdexcept>
#include <string_view>

namespace Tolva::Analytics {

enum class AnalyticsButton { Menu = 0 };

namespace AnalyticsButtonExtension {

constexpr std::string_view AnalyticsString(AnalyticsButton button) {
    switch (button) {
    case AnalyticsButton::Menu:
        return "menu";
    }
    throw std::out_of_range("button");
}

} // namespace AnalyticsButtonExtension

namespace HintTypes {
inline constexpr std::string_view UNDO = "undo";
} // namespace HintTypes

/// Analytics as the game screen and the board see them. It knows the level being played.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    /// After every completed ring move.
    virtual void IncrementMovesCount() = 0;
    virtual void TrackLevelStart(bool isNew) = 0;
    /// Sends the statistics of the attempt that ends; call it before TrackRestartUse.
    virtual void TrackLevelRestart() = 0;
    virtual void TrackLevelFinish() = 0;
    virtual void TrackRestartUse() = 0;
    virtual void TrackButtonUse(AnalyticsButton button) = 0;
    virtual void TrackExtraStandUse(int partNumber, int partsTotal) = 0;
    virtual void TrackHintUse(std::string_view hintType) = 0;
};

} // namespace Tolva::Analytics
