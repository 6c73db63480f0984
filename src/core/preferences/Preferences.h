/*
 * Offers the game's settings as named, typed properties, so that callers need not know keys,
 * defaults or stored forms. The object holds little itself: the values live in the persistence it
 * is given, and only the running version and the total level index are kept as members.
 */
#pragma once

#include "contracts/core/IPreferences.h"
#include "contracts/core/IPrefsPersistence.h"

namespace Tolva::Engine {
class Clock;
}

namespace Tolva::Core {

/// Making one counts a launch, and on a fresh install records the version and the date.
class Preferences final : public IPreferences {
public:
    // Reads and writes the persistence at once, so that must be ready before this is made. Both
    // references must outlive the object.
    Preferences(IPrefsPersistence& persistence, const Engine::Clock& clock, std::string appVersion);

    // The version first recorded on this device, not the running one. The call may write, though
    // it is const.
    std::string CleanInstallAppVersion() const override;
    // Throws std::runtime_error when the stored text is not a date.
    std::optional<Engine::LocalTime> CleanInstallAppDate() const override;
    std::string CleanInstallAppDateString() const override;
    bool IsUpdateFromOldVersion() const override;
    // 0 throughout the first launch.
    int GameSessionCount() const override;

    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool value) override;
    bool IsVibroEnabled() const override;
    void SetIsVibroEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    int TotalLevelIndex() const override;
    void SetTotalLevelIndex(int value) override;
    std::optional<int> UndoLeftCount() const override;
    // Throws std::invalid_argument for an empty value; the stock can be changed but not removed.
    void SetUndoLeftCount(std::optional<int> value) override;
    int ExtraItemsCount() const override;
    void SetExtraItemsCount(int value) override;
    bool TermsAccepted() const override;
    void SetTermsAccepted(bool value) override;
    Ads::ConsentStatus ConsentStatus() const override;
    void SetConsentStatus(Ads::ConsentStatus value) override;
    std::string PendingPushesJson() const override;
    void SetPendingPushesJson(std::string_view value) override;
    int SessionsCountFromFirstPushPermissionRequest() const override;
    void SetSessionsCountFromFirstPushPermissionRequest(int value) override;
    std::string InventoryJson() const override;
    void SetInventoryJson(std::string_view value) override;
    std::string UnlockItemProgressJson() const override;
    void SetUnlockItemProgressJson(std::string_view value) override;
    bool IsUserRatedApp() const override;
    void SetIsUserRatedApp(bool value) override;
    std::string RateUsShowedLevelsJson() const override;
    void SetRateUsShowedLevelsJson(std::string_view value) override;
    int ShowShopPopupReminderShowCount() const override;
    void SetShowShopPopupReminderShowCount(int value) override;
    int ShopPopupReminderLastShowedLevelIndex() const override;
    void SetShopPopupReminderLastShowedLevelIndex(int value) override;
    int SpecialTotalLevelIndex() const override;
    void SetSpecialTotalLevelIndex(int value) override;
    int SpecialEnterPopupLastShowedLevel() const override;
    void SetSpecialEnterPopupLastShowedLevel(int value) override;
    bool IsCurrentSpecialLevelCompleted() const override;
    void SetIsCurrentSpecialLevelCompleted(bool value) override;
    bool IsSpecialLevelInProgress() const override;
    void SetIsSpecialLevelInProgress(bool value) override;
    bool EveryLevelSpecial() const override;
    void SetEveryLevelSpecial(bool value) override;
    // Throws when the stored text is not a JSON object or names an unknown game type.
    LevelCounts TotalCompletedLevelsCount() const override;
    void SetTotalCompletedLevelsCount(const LevelCounts& value) override;
    int SelectedGameplaySettingsIndex() const override;
    void SetSelectedGameplaySettingsIndex(int value) override;

private:
    // For the constructor alone: another call would count another launch.
    void CountLaunch();

    // Not owned. The const getters can write through it, as `CleanInstallAppVersion` does.
    IPrefsPersistence& persistence;
    const Engine::Clock& clock;
    // The running version, recorded as the install version when there is none yet.
    std::string appVersion;
    // Copy of the stored index, loaded once at construction. Change it only through
    // `SetTotalLevelIndex`, or the two will differ.
    int totalLevelIndex;
};

} // namespace Tolva::Core
