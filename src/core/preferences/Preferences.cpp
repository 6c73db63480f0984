/*
 * Turns named, typed settings into reads and writes of a key-value persistence. Flags are kept as
 * 0 or 1, the level counts as a JSON object, and the install date as text. Setters write at once
 * and getters go back to the persistence, save for the total level index, which is answered from
 * memory. Construction counts the launch, and this may in turn record the install version and
 * date, on which the test for an update rests.
 */
#include "core/preferences/Preferences.h"

#include "contracts/core/Constants.h"
#include "contracts/core/PreferenceKeys.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Saturating.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace Tolva::Core {

using namespace PreferenceKeys;

namespace {

/// Month first whatever the device's language, so that the text stays readable when the language changes.
std::string FormatInstallDate(Engine::LocalTime time) {
    // Rounds down, not towards zero, so that the time left over after midnight is never negative,
    // even before the epoch.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    // The padding and the order are what `ParseInstallDate` reads back: month 3 and day 9 begin
    // the text as 03/09. A change here makes dates that are already stored unreadable or wrong.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// Reads the text that `FormatInstallDate` writes, and throws std::runtime_error when a field is
// missing or out of range.
Engine::LocalTime ParseInstallDate(const std::string& text) {
    unsigned month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const int read = std::sscanf(text.c_str(), "%2u/%2u/%4u %2u:%2u:%2u", &month, &day, &year, &hour, &minute, &second);
    // Fields that were not read are still 0. Building a date from them does no harm, as it is not
    // used before `ok` has been asked.
    const auto date = std::chrono::year(static_cast<int>(year)) / std::chrono::month(month) / std::chrono::day(day);
    // The widths in the pattern limit only the digits, so 13 for a month or 30 for a day in
    // February gets this far and is refused by `ok`.
    if (read != 6 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw std::runtime_error(fmt::format("'{}' is not a date", text));
    }
    // Hour 1, minute 2 and second 3 make (1 * 60 + 2) * 60 + 3 = 3723 seconds after midnight.
    return std::chrono::local_days(date) + std::chrono::seconds((hour * 60 + minute) * 60 + second);
}

// Undoes `Name` by trying the types in turn. A new game type must join this list, or the counts
// saved under its name can no longer be loaded.
Gameplay::GameType GameTypeNamed(std::string_view name) {
    for (const auto gameType : {Gameplay::GameType::Default, Gameplay::GameType::Special}) {
        if (Name(gameType) == name) {
            return gameType;
        }
    }
    throw std::runtime_error(fmt::format("'{}' is not a game type", name));
}

} // namespace

Preferences::Preferences(IPrefsPersistence& persistence, const Engine::Clock& clock, std::string appVersion)
    : persistence(persistence), clock(clock), appVersion(std::move(appVersion)),
      totalLevelIndex(persistence.LoadInt(GAME_TOTAL_LEVEL_INDEX_KEY, 0)) {
    // The count, the install date and the version may all be written here, and one commit keeps
    // them together.
    persistence.InOneCommit([this] { CountLaunch(); });
}

void Preferences::CountLaunch() {
    // The order matters: with a count already stored, the install record is neither read nor
    // written. Without one, a differing install version still shows that the game has run before.
    const bool hasRunBefore = persistence.HasKey(GAME_SESSION_COUNT_KEY) || IsUpdateFromOldVersion();
    // The first launch stores 0 and the second 1, so the number is that of the launches after the
    // first. An update from a version that left no count starts at 0 + 1 = 1.
    persistence.Save(GAME_SESSION_COUNT_KEY, hasRunBefore ? Engine::SaturatingAdd(GameSessionCount(), 1) : 0);
}

// Const, yet the first call on a new install writes the record. An empty version counts as none.
std::string Preferences::CleanInstallAppVersion() const {
    if (std::string version = persistence.LoadString(CLEAN_INSTALL_APP_VERSION_KEY, ""); !version.empty()) {
        return version;
    }
    // The date goes first because the version is what marks the record as made. Were the version
    // stored and the date then lost, no later call would write the date.
    persistence.Save(CLEAN_INSTALL_APP_DATE_KEY, FormatInstallDate(clock.LocalNow()));
    persistence.Save(CLEAN_INSTALL_APP_VERSION_KEY, appVersion);
    return appVersion;
}

// Empty when no date is stored; a text that cannot be read throws instead.
std::optional<Engine::LocalTime> Preferences::CleanInstallAppDate() const {
    const std::string text = persistence.LoadString(CLEAN_INSTALL_APP_DATE_KEY, "");
    return text.empty() ? std::nullopt : std::optional(ParseInstallDate(text));
}

std::string Preferences::CleanInstallAppDateString() const {
    const auto time = CleanInstallAppDate();
    if (!time) {
        return Constants::INSTALL_DATE_NOT_FOUND_MESSAGE;
    }
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(*time));
    // Year first and without the time, unlike the stored text, so `ParseInstallDate` cannot read
    // this one.
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

// Compares for difference, not for order, so a step back to an older version counts too. Installed
// as 1.0 and running as 1.2, the game gets true at each launch, not just at the first after the
// update.
bool Preferences::IsUpdateFromOldVersion() const {
    return CleanInstallAppVersion() != appVersion;
}

int Preferences::GameSessionCount() const {
    return persistence.LoadInt(GAME_SESSION_COUNT_KEY, 0);
}

bool Preferences::IsSoundEnabled() const {
    // On until switched off, and any number but 0 means on. The flags that start as off, such as
    // `TermsAccepted`, ask for exactly 1 instead.
    return persistence.LoadInt(SOUND_ENABLED_KEY, 1) != 0;
}

void Preferences::SetIsSoundEnabled(bool value) {
    persistence.Save(SOUND_ENABLED_KEY, value ? 1 : 0);
}

bool Preferences::IsVibroEnabled() const {
    // Reading does not store the default, so the key stays missing until a value is set.
    // `VibrationInitialValueMigration` relies on that to find players who never chose.
    return persistence.LoadInt(VIBRO_ENABLED_KEY, Constants::INITIAL_VIBRO_ENABLED_VALUE) != 0;
}

void Preferences::SetIsVibroEnabled(bool value) {
    persistence.Save(VIBRO_ENABLED_KEY, value ? 1 : 0);
}

bool Preferences::IsMusicEnabled() const {
    return persistence.LoadInt(MUSIC_ENABLED_KEY, 1) != 0;
}

void Preferences::SetIsMusicEnabled(bool value) {
    persistence.Save(MUSIC_ENABLED_KEY, value ? 1 : 0);
}

int Preferences::TotalLevelIndex() const {
    return totalLevelIndex;
}

// Memory and persistence must change together here, as the getter does not look at the stored
// number again.
void Preferences::SetTotalLevelIndex(int value) {
    totalLevelIndex = value;
    persistence.Save(GAME_TOTAL_LEVEL_INDEX_KEY, value);
}

std::optional<int> Preferences::UndoLeftCount() const {
    // Keeps a stock that was never set apart from one that has run down to 0.
    if (!persistence.HasKey(GAME_UNDO_LEFT_COUNT_KEY)) {
        return std::nullopt;
    }
    // The key exists by now, so the default serves only where the persistence cannot read the
    // value as an int.
    return persistence.LoadInt(GAME_UNDO_LEFT_COUNT_KEY, Constants::INITIAL_UNDO_STEPS);
}

void Preferences::SetUndoLeftCount(std::optional<int> value) {
    // Thrown before anything is written, so the earlier stock stays.
    if (!value) {
        throw std::invalid_argument("the undo stock cannot be set to nothing");
    }
    persistence.Save(GAME_UNDO_LEFT_COUNT_KEY, *value);
}

int Preferences::ExtraItemsCount() const {
    return persistence.LoadInt(GAME_EXTRA_ITEMS_COUNT_KEY, Constants::INITIAL_EXTRA_ITEMS_COUNT);
}

void Preferences::SetExtraItemsCount(int value) {
    persistence.Save(GAME_EXTRA_ITEMS_COUNT_KEY, value);
}

bool Preferences::TermsAccepted() const {
    return persistence.LoadInt(TERMS_ACCEPTED_KEY, 0) == 1;
}

void Preferences::SetTermsAccepted(bool value) {
    persistence.Save(TERMS_ACCEPTED_KEY, value ? 1 : 0);
}

Ads::ConsentStatus Preferences::ConsentStatus() const {
    // The enumerator's number is what is stored, and 0 when nothing is. Renumbering the
    // enumeration would change the meaning of consents already saved.
    return static_cast<Ads::ConsentStatus>(persistence.LoadInt(CONSENT_STATUS_KEY, 0));
}

void Preferences::SetConsentStatus(Ads::ConsentStatus value) {
    persistence.Save(CONSENT_STATUS_KEY, static_cast<int>(value));
}

std::string Preferences::PendingPushesJson() const {
    // Handed over as stored, without parsing; an empty text means that nothing was saved. The
    // other JSON texts, but for the level counts, are treated alike.
    return persistence.LoadString(PENDING_PUSHES_JSON_KEY, "");
}

void Preferences::SetPendingPushesJson(std::string_view value) {
    persistence.Save(PENDING_PUSHES_JSON_KEY, value);
}

int Preferences::SessionsCountFromFirstPushPermissionRequest() const {
    return persistence.LoadInt(SESSIONS_COUNT_FROM_FIRST_PUSH_PERMISSION_REQUEST_KEY, 0);
}

void Preferences::SetSessionsCountFromFirstPushPermissionRequest(int value) {
    persistence.Save(SESSIONS_COUNT_FROM_FIRST_PUSH_PERMISSION_REQUEST_KEY, value);
}

std::string Preferences::InventoryJson() const {
    return persistence.LoadString(INVENTORY_JSON_KEY, "");
}

void Preferences::SetInventoryJson(std::string_view value) {
    persistence.Save(INVENTORY_JSON_KEY, value);
}

std::string Preferences::UnlockItemProgressJson() const {
    return persistence.LoadString(UNLOCK_ITEM_PROGRESS_JSON_KEY, "");
}

void Preferences::SetUnlockItemProgressJson(std::string_view value) {
    persistence.Save(UNLOCK_ITEM_PROGRESS_JSON_KEY, value);
}

bool Preferences::IsUserRatedApp() const {
    return persistence.LoadInt(IS_USER_RATED_APP_KEY, 0) == 1;
}

void Preferences::SetIsUserRatedApp(bool value) {
    persistence.Save(IS_USER_RATED_APP_KEY, value ? 1 : 0);
}

std::string Preferences::RateUsShowedLevelsJson() const {
    return persistence.LoadString(RATE_US_SHOWED_LEVELS_JSON_KEY, "");
}

void Preferences::SetRateUsShowedLevelsJson(std::string_view value) {
    persistence.Save(RATE_US_SHOWED_LEVELS_JSON_KEY, value);
}

int Preferences::ShowShopPopupReminderShowCount() const {
    return persistence.LoadInt(SHOW_SHOP_POPUP_REMINDER_SHOW_COUNT, 0);
}

void Preferences::SetShowShopPopupReminderShowCount(int value) {
    persistence.Save(SHOW_SHOP_POPUP_REMINDER_SHOW_COUNT, value);
}

int Preferences::ShopPopupReminderLastShowedLevelIndex() const {
    // 0 is the answer both when nothing was saved and when level index 0 was.
    return persistence.LoadInt(SHOP_POPUP_REMINDER_LAST_SHOWED_LEVEL_INDEX, 0);
}

void Preferences::SetShopPopupReminderLastShowedLevelIndex(int value) {
    persistence.Save(SHOP_POPUP_REMINDER_LAST_SHOWED_LEVEL_INDEX, value);
}

int Preferences::SpecialTotalLevelIndex() const {
    // Read from the persistence at each call, unlike `TotalLevelIndex`.
    return persistence.LoadInt(GAME_SPECIAL_TOTAL_LEVEL_INDEX_KEY, 0);
}

void Preferences::SetSpecialTotalLevelIndex(int value) {
    persistence.Save(GAME_SPECIAL_TOTAL_LEVEL_INDEX_KEY, value);
}

int Preferences::SpecialEnterPopupLastShowedLevel() const {
    return persistence.LoadInt(SPECIAL_ENTER_POPUP_LAST_SHOWED_LEVEL_INDEX_KEY, 0);
}

void Preferences::SetSpecialEnterPopupLastShowedLevel(int value) {
    persistence.Save(SPECIAL_ENTER_POPUP_LAST_SHOWED_LEVEL_INDEX_KEY, value);
}

bool Preferences::IsCurrentSpecialLevelCompleted() const {
    return persistence.LoadInt(GAME_IS_CURRENT_SPECIAL_LEVEL_COMPLETED_KEY, 0) == 1;
}

void Preferences::SetIsCurrentSpecialLevelCompleted(bool value) {
    persistence.Save(GAME_IS_CURRENT_SPECIAL_LEVEL_COMPLETED_KEY, value ? 1 : 0);
}

bool Preferences::IsSpecialLevelInProgress() const {
    return persistence.LoadInt(GAME_IS_SPECIAL_LEVEL_IN_PROGRESS_KEY, 0) == 1;
}

void Preferences::SetIsSpecialLevelInProgress(bool value) {
    persistence.Save(GAME_IS_SPECIAL_LEVEL_IN_PROGRESS_KEY, value ? 1 : 0);
}

bool Preferences::EveryLevelSpecial() const {
    return persistence.LoadInt(EVERY_LEVEL_SPECIAL_KEY, 0) == 1;
}

void Preferences::SetEveryLevelSpecial(bool value) {
    persistence.Save(EVERY_LEVEL_SPECIAL_KEY, value ? 1 : 0);
}

LevelCounts Preferences::TotalCompletedLevelsCount() const {
    const std::string text = persistence.LoadString(TOTAL_COMPLETED_LEVELS_COUNT_KEY, "");
    // With nothing stored the value is null, which has no items, so the loop is skipped and the
    // counts come back empty.
    const Engine::Json json = text.empty() ? Engine::Json() : Engine::ParseJson(text);
    if (!json.is_null() && !json.is_object()) {
        throw std::runtime_error("the completed level counts are not a JSON object");
    }
    LevelCounts counts;
    for (const auto& [name, count] : json.items()) {
        // An unknown name throws, so one bad entry fails the whole load and is not silently
        // dropped.
        counts[GameTypeNamed(name)] = Engine::ToInt(count);
    }
    return counts;
}

void Preferences::SetTotalCompletedLevelsCount(const LevelCounts& value) {
    // Starts as an object so that empty counts are saved as {} and not as null.
    Engine::Json json = Engine::Json::object();
    for (const auto& [gameType, count] : value) {
        json[std::string(Name(gameType))] = count;
    }
    // Replaces the whole stored text: a type absent from `value` loses its count. To change one
    // count, load them all, alter it and save them all, as `LevelsCompletedStatsMigration` does.
    persistence.Save(TOTAL_COMPLETED_LEVELS_COUNT_KEY, Engine::ToText(json));
}

int Preferences::SelectedGameplaySettingsIndex() const {
    // -1 sets "nothing selected" apart from index 0.
    return persistence.LoadInt(SELECTED_GAMEPLAY_SETTINGS_INDEX_KEY, -1);
}

void Preferences::SetSelectedGameplaySettingsIndex(int value) {
    persistence.Save(SELECTED_GAMEPLAY_SETTINGS_INDEX_KEY, value);
}

} // namespace Tolva::Core
