#pragma once

#include "gameplay/board/layout/GameFieldLayout.h"

#include <memory>

namespace Tolva::Sdk {
class IAdScreenMetrics;
class ICrashReporting;
} // namespace Tolva::Sdk

namespace Tolva::Gameplay {

class ILevelModel;

/// Finds the layout that a level names. It must outlive the layouts that it makes.
class GameFieldLayoutFactory {
public:
    GameFieldLayoutFactory(GameFieldLayouts layouts, const Sdk::IAdScreenMetrics& screenMetrics,
                           Sdk::ICrashReporting& crashReporting)
        : layouts(std::move(layouts)), screenMetrics(screenMetrics), crashReporting(crashReporting) {}

    /// A layout that is unknown or cannot be built is reported, and the default one serves.
    std::unique_ptr<IGameFieldLayout> Create(const ILevelModel& level) const;

    const GameFieldLayouts& Layouts() const { return layouts; }

private:
    std::unique_ptr<IGameFieldLayout> CreateInternal(const ILevelModel& level,
                                                     const GameFieldLayoutSettingsBase& settings) const;

    GameFieldLayouts layouts;
    const Sdk::IAdScreenMetrics& screenMetrics;
    Sdk::ICrashReporting& crashReporting;
};

} // namespace Tolva::Gameplay
