#pragma once

#include "contracts/gameplay/GameType.h"
#include "engine/runtime/TimeSource.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Ads {
enum class ConsentStatus;
}

namespace Tolva::Core {

using LevelCounts = std::map<Gameplay::GameType, int>;

/// The stored state that several services share. Every setter writes to disk, so none belongs in a frame update.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    /// The version of the game that was first installed.
    virtual std::string CleanInstallAppVersion() const = 0;
    /// Throws std::runtime_error when the stored text is no date.
    virtual std::optional<Engine::LocalTime> CleanInstallAppDate() const = 0;
    /// Year, month and day, or "old_version" for an install from before the date was kept.
    virtual std::string CleanInstallAppDateString() const = 0;
    /// True at every launch of any version but the one first installed.
    virtual bool IsUpdateFromOldVersion() const = 0;
    /// 0 at the first launch of a fresh install.
    virtual int GameSessionCount() const = 0;

    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    virtual bool IsVibroEnabled() const = 0;
    virtual void SetIsVibroEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;

    /// How many levels of the main run lie behind the player.
    virtual int TotalLevelIndex() const = 0;
    virtual void SetTotalLevelIndex(int value) = 0;
    /// Empty until a stock is first stored. Setting it empty throws std::invalid_argument.
    virtual std::optional<int> UndoLeftCount() const = 0;
    virtual void SetUndoLeftCount(std::optional<int> value) = 0;
    virtual int ExtraItemsCount() const = 0;
    virtual void SetExtraItemsCount(int value) = 0;

    virtual bool TermsAccepted() const = 0;
    virtual void SetTermsAccepted(bool value) = 0;
    virtual Ads::ConsentStatus ConsentStatus() const = 0;
    virtual void SetConsentStatus(Ads::ConsentStatus value) = 0;

    virtual std::string PendingPushesJson() const = 0;
    virtual void SetPendingPushesJson(std::string_view value) = 0;
    virtual int SessionsCountFromFirstPushPermissionRequest() const = 0;
    virtual void SetSessionsCountFromFirstPushPermissionRequest(int value) = 0;

    virtual std::string InventoryJson() const = 0;
    virtual void SetInventoryJson(std::string_view value) = 0;
    virtual std::string UnlockItemProgressJson() const = 0;
    virtual void SetUnlockItemProgressJson(std::string_view value) = 0;

    virtual bool IsUserRatedApp() const = 0;
    virtual void SetIsUserRatedApp(bool value) = 0;
    virtual std::string RateUsShowedLevelsJson() const = 0;
    virtual void SetRateUsShowedLevelsJson(std::string_view value) = 0;

    virtual int ShowShopPopupReminderShowCount() const = 0;
    virtual void SetShowShopPopupReminderShowCount(int value) = 0;
    virtual int ShopPopupReminderLastShowedLevelIndex() const = 0;
    virtual void SetShopPopupReminderLastShowedLevelIndex(int value) = 0;

    virtual int SpecialTotalLevelIndex() const = 0;
    virtual void SetSpecialTotalLevelIndex(int value) = 0;
    virtual int SpecialEnterPopupLastShowedLevel() const = 0;
    virtual void SetSpecialEnterPopupLastShowedLevel(int value) = 0;
    virtual bool IsCurrentSpecialLevelCompleted() const = 0;
    virtual void SetIsCurrentSpecialLevelCompleted(bool value) = 0;
    virtual bool IsSpecialLevelInProgress() const = 0;
    virtual void SetIsSpecialLevelInProgress(bool value) = 0;
    virtual bool EveryLevelSpecial() const = 0;
    virtual void SetEveryLevelSpecial(bool value) = 0;

    /// A copy. Throws std::runtime_error when the stored text is malformed.
    virtual LevelCounts TotalCompletedLevelsCount() const = 0;
    virtual void SetTotalCompletedLevelsCount(const LevelCounts& value) = 0;
    /// -1 while none is chosen.
    virtual int SelectedGameplaySettingsIndex() const = 0;
    virtual void SetSelectedGameplaySettingsIndex(int value) = 0;
};

} // namespace Tolva::Core
