/*
 * Turns a level's layout number into settings, and these into a horizontal or custom layout. An
 * unknown number, settings of the wrong class and a constructor that throws all take one route:
 * the error is logged and reported, and the default settings are used instead.
 */
#include "gameplay/board/layout/GameFieldLayoutFactory.h"

#include "contracts/gameplay/ILevelModel.h"
#include "core/logging/DevLog.h"
#include "core/utilities/DeviceUtils.h"
#include "sdk/crashreporting/ICrashReporting.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Gameplay {

std::unique_ptr<IGameFieldLayout> GameFieldLayoutFactory::Create(const ILevelModel& level) const {
    try {
        if (const GameFieldLayoutSettingsBase* settings = layouts.Find(level.LayoutType())) {
            return CreateInternal(level, *settings);
        }
        // Thrown inside the try on purpose, so that an unknown number reaches the same catch as a
        // failed build.
        throw std::out_of_range(fmt::format("There is no field layout {}", level.LayoutType()));
    } catch (const std::exception& exception) {
        Core::DevLog::LogException(exception);
        crashReporting.LogException(exception);
    }
    // Outside the try: if the default layout cannot be built either, the exception goes to the
    // caller.
    return CreateInternal(level, layouts.defaultGameFieldLayout);
}

std::unique_ptr<IGameFieldLayout>
GameFieldLayoutFactory::CreateInternal(const ILevelModel& level, const GameFieldLayoutSettingsBase& settings) const {
    // After a fallback this logs the number that the level asked for beside the name of the
    // default settings.
    Core::DevLog::Info(fmt::format("Create game field layout {0}, assetName: {1}", level.LayoutType(), settings.name));
    switch (settings.LayoutType()) {
    case LevelLayoutType::Horizontal: {
        // A resumed level keeps its extra column even when the booster has been withdrawn since.
        const int columnCount = std::max(level.MaxColumnCount(), static_cast<int>(level.Columns().size()));
        return std::make_unique<HorizontalGameFieldLayout>(
            dynamic_cast<const HorizontalGameFieldLayoutSettings&>(settings), columnCount,
            Core::DeviceUtils::IsTablet(screenMetrics));
    }
    case LevelLayoutType::Custom:
        return std::make_unique<CustomGameFieldLayout>(dynamic_cast<const CustomGameFieldLayoutSettings&>(settings));
    }
    throw std::out_of_range("Unknown layout type");
}

} // namespace Tolva::Gameplay
