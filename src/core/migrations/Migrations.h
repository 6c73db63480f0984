#pragma once

#include "contracts/core/IPreferences.h"
#include "contracts/device/IFeedbackService.h"
#include "core/migrations/MigrationBase.h"

#include <string>

namespace Tolva::Core {

/// Changes nothing. Its marker makes `IsMigrationOccurredInCurrentSession` true at the first launch of each version.
class AppVersionMigration final : public MigrationBase {
public:
    AppVersionMigration(IPrefsPersistence& persistence, const std::string& appVersion);

private:
    void Migration() override {}
};

/// Gives the first undo stock to players of an older version who never used an undo.
class UndoInitialCountMigration final : public MigrationBase {
public:
    UndoInitialCountMigration(IPrefsPersistence& persistence, IPreferences& preferences);

private:
    void Migration() override;

    IPreferences& preferences;
};

/// Keeps haptics on for players of an older version, in which they were on by default.
class VibrationInitialValueMigration final : public MigrationBase {
public:
    VibrationInitialValueMigration(IPrefsPersistence& persistence, IPreferences& preferences,
                                   Device::IFeedbackService& feedbackService);

private:
    static constexpr bool PREVIOUS_VERSION_DEFAULT_VALUE = true;

    void Migration() override;

    IPrefsPersistence& persistence;
    IPreferences& preferences;
    Device::IFeedbackService& feedbackService;
};

/// Counts the levels that were completed before the statistics were kept.
class LevelsCompletedStatsMigration final : public MigrationBase {
public:
    LevelsCompletedStatsMigration(IPrefsPersistence& persistence, IPreferences& preferences);

private:
    void Migration() override;

    IPreferences& preferences;
};

} // namespace Tolva::Core
