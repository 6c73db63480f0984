/*
 * Checks the preferences as a player's launches would see them: each launch closes the old
 * objects, starts the host again and reads what the store kept. Values are set through the typed
 * interface, or straight in the store or its SQLite file to imitate older installs and damage. The
 * checks then cover defaults, replacement of unusable values, number formats and the moment at
 * which a write reaches the disk.
 */
#include "contracts/core/PreferenceKeys.h"
#include "support/EngineTest.h"
#include "support/TestPreferences.h"

#include <sqlite3.h>

#include <functional>
#include <limits>
#include <locale>
#include <memory>
#include <optional>

namespace Tolva::Tests {
namespace {

using Core::IPreferences;
using Gameplay::GameType;

// Keeps one launch at a time. The reference that Launch returns dies with the next Launch, so a
// test takes a new one after relaunching.
class Preferences : public EngineTest {
protected:
    IPreferences& Launch(const char* version = "1.0.0") {
        // The stored preferences were built over the current host, so they go before Relaunch
        // replaces it.
        stored.reset();
        application.version = version;
        Relaunch();
        return stored.emplace(*host).preferences;
    }

    /// What a launch would find if the game were killed now.
    int OnDisk(const char* key) const {
        // The -1 marks a key that the file does not hold, so a test can tell a missing write from
        // a stored 0.
        return Engine::KeyValueStore::CopyOf(directory.Path() / "prefs.db")->GetInt(key, -1);
    }

    std::optional<TestPreferences> stored;
};

TEST_F(Preferences, CountLaunchesFromZeroAndRememberTheFirstInstall) {
    // With an offset of 13 hours, 01:00 on 2 June is still noon on 1 June in UTC, so the expected
    // text shows that the install date is taken in the player's local time. It is stored with the
    // month first.
    machine.time.SetUtcOffset(std::chrono::hours(13));
    EXPECT_EQ(Launch().GameSessionCount(), 0);
    EXPECT_EQ(host->store.GetString("app_clean_install_app_date"), "06/02/2026 01:00:00");

    // Time moves on before the next launches, so the last check proves that the install date was
    // kept and not written again.
    machine.time.Advance(1e6);
    EXPECT_FALSE(Launch().IsUpdateFromOldVersion());
    // The third launch has count 2, because the first one counts as 0. Changing the version turns
    // on the update flag but leaves the install version at 1.0.0.
    const IPreferences& updated = Launch("1.1.0");
    EXPECT_EQ(updated.GameSessionCount(), 2);
    EXPECT_TRUE(updated.IsUpdateFromOldVersion());
    EXPECT_EQ(updated.CleanInstallAppVersion(), "1.0.0");
    EXPECT_EQ(updated.CleanInstallAppDateString(), "2026-06-02");
}

// A stored install version without a session count means that the player was here before counting
// began. The count then starts at 1 instead of 0, and the unknown date reads as a fixed text.
TEST_F(Preferences, TakeAnInstallFromBeforeTheCountForAReturningPlayer) {
    host->store.SetString("app_clean_install_app_version", "0.9");
    // Launch starts the host again, so the version has to be on disk by then.
    host->store.Flush();
    const IPreferences& preferences = Launch();
    EXPECT_EQ(preferences.GameSessionCount(), 1);
    EXPECT_EQ(preferences.CleanInstallAppDateString(), "old_version");

    // February has no 30th day, so the text has the right shape but names no date, and reading it
    // as one must throw.
    host->store.SetString("app_clean_install_app_date", "02/30/2026 10:00:00");
    EXPECT_THROW(preferences.CleanInstallAppDate(), std::runtime_error);
    // Adding one to the largest int would overflow, so the next launch has to keep the count
    // positive.
    stored->persistence.Save("game_session_count", std::numeric_limits<int>::max());
    EXPECT_GT(Launch().GameSessionCount(), 0);
}

// An absent key shows the default, which is on for sound and music and off for the rest. The
// stored 2 then separates the two readings: a switch takes a number other than 0 as on, while the
// other flags want exactly 1.
TEST_F(Preferences, ReadAnyNumberAsOnForTheSwitchesButOnlyOneForOtherFlags) {
    const struct {
        const char* key;
        bool (IPreferences::*read)() const;
        bool whenAbsent;
        bool whenTwo;
    } cases[] = {
        {"sound_enabled_key", &IPreferences::IsSoundEnabled, true, true},
        {"music_enabled_key", &IPreferences::IsMusicEnabled, true, true},
        {"vibro_enabled_key", &IPreferences::IsVibroEnabled, false, true},
        {"is_user_rated_app", &IPreferences::IsUserRatedApp, false, false},
        {"game_special_is_special_level_in_progress", &IPreferences::IsSpecialLevelInProgress, false, false},
    };
    const IPreferences& preferences = Launch();
    for (const auto& flag : cases) {
        EXPECT_EQ((preferences.*flag.read)(), flag.whenAbsent) << flag.key;
        host->store.SetInt(flag.key, 2);
        EXPECT_EQ((preferences.*flag.read)(), flag.whenTwo) << flag.key;
    }
}

// No stock and a stock of 0 are different answers, and the 0 has to survive a relaunch as 0.
// Storing the absence is refused, and the refused call leaves the key unset.
TEST_F(Preferences, TellAnEmptyUndoStockFromOneNeverStored) {
    IPreferences& preferences = Launch();
    EXPECT_THROW(preferences.SetUndoLeftCount(std::nullopt), std::invalid_argument);
    EXPECT_EQ(preferences.UndoLeftCount(), std::nullopt);
    preferences.SetUndoLeftCount(0);
    EXPECT_EQ(Launch().UndoLeftCount(), 0);
}

// Brings the getters' different return types to one double, so that a single table can hold them
// all. An optional without a value throws here, which fails the test: after a damaged value the
// game must have something to go on with.
double Unwrap(auto value) {
    if constexpr (requires { value.value(); }) {
        return value.value();
    } else {
        return static_cast<double>(value);
    }
}

TEST_F(Preferences, ReplaceAStoredValueOfAnotherTypeAtOnceByTheOneThatTheGameGoesOnWith) {
    using namespace Core::PreferenceKeys;
    // What the game reads each key as, through the preferences or, for the keys of other services, straight.
    using Read = std::function<double(Core::IPrefsPersistence&, const IPreferences&)>;
    // Wraps a getter of the preferences, given as a member pointer, in the common signature.
    const auto property = [](auto read) -> Read {
        return
            [read](Core::IPrefsPersistence&, const IPreferences& preferences) { return Unwrap((preferences.*read)()); };
    };
    const auto straight = [](const char* key, int defaultValue) -> Read {
        // The key is captured as a pointer, so it must outlive the table; the constants and
        // literals passed below do.
        return [=](Core::IPrefsPersistence& persistence, const IPreferences&) {
            return persistence.LoadInt(key, defaultValue);
        };
    };
    // Every key is paired with the way the game reads it, and each pair is tried with each damaged
    // value. A new integer preference needs a row here to be covered.
    const std::pair<const char*, Read> keys[] = {
        {GAME_SESSION_COUNT_KEY, property(&IPreferences::GameSessionCount)},
        {SOUND_ENABLED_KEY, property(&IPreferences::IsSoundEnabled)},
        {VIBRO_ENABLED_KEY, property(&IPreferences::IsVibroEnabled)},
        {MUSIC_ENABLED_KEY, property(&IPreferences::IsMusicEnabled)},
        {GAME_TOTAL_LEVEL_INDEX_KEY, property(&IPreferences::TotalLevelIndex)},
        {GAME_UNDO_LEFT_COUNT_KEY, property(&IPreferences::UndoLeftCount)},
        {GAME_EXTRA_ITEMS_COUNT_KEY, property(&IPreferences::ExtraItemsCount)},
        {TERMS_ACCEPTED_KEY, property(&IPreferences::TermsAccepted)},
        {CONSENT_STATUS_KEY, property(&IPreferences::ConsentStatus)},
        {SESSIONS_COUNT_FROM_FIRST_PUSH_PERMISSION_REQUEST_KEY,
         property(&IPreferences::SessionsCountFromFirstPushPermissionRequest)},
        {IS_USER_RATED_APP_KEY, property(&IPreferences::IsUserRatedApp)},
        {SHOW_SHOP_POPUP_REMINDER_SHOW_COUNT, property(&IPreferences::ShowShopPopupReminderShowCount)},
        {SHOP_POPUP_REMINDER_LAST_SHOWED_LEVEL_INDEX, property(&IPreferences::ShopPopupReminderLastShowedLevelIndex)},
        {GAME_SPECIAL_TOTAL_LEVEL_INDEX_KEY, property(&IPreferences::SpecialTotalLevelIndex)},
        {SPECIAL_ENTER_POPUP_LAST_SHOWED_LEVEL_INDEX_KEY, property(&IPreferences::SpecialEnterPopupLastShowedLevel)},
        {GAME_IS_CURRENT_SPECIAL_LEVEL_COMPLETED_KEY, property(&IPreferences::IsCurrentSpecialLevelCompleted)},
        {GAME_IS_SPECIAL_LEVEL_IN_PROGRESS_KEY, property(&IPreferences::IsSpecialLevelInProgress)},
        {EVERY_LEVEL_SPECIAL_KEY, property(&IPreferences::EveryLevelSpecial)},
        {SELECTED_GAMEPLAY_SETTINGS_INDEX_KEY, property(&IPreferences::SelectedGameplaySettingsIndex)},
        {GAME_RANDOM_LEVEL_INDEX_KEY, straight(GAME_RANDOM_LEVEL_INDEX_KEY, 0)},
        {GAME_RANDOM_LEVEL_PREVIOUS_INDEX_KEY, straight(GAME_RANDOM_LEVEL_PREVIOUS_INDEX_KEY, 0)},
        {"special_.SpecialCustom.current_index", straight("special_.SpecialCustom.current_index", 0)},
        {"user_session", straight("user_session", 0)},
    };
    // As another program, or a damaged file, may leave them: texts, a float, numbers that no int or float holds, a
    // blob and a null.
    const char* damaged[] = {"'abc'", "''", "'5'", "1.5", "4611686018427387904", "1e300", "x'00'", "NULL"};
    const std::filesystem::path file = directory.Path() / "damaged.db";
    // Creates the file with its table, which the INSERT below relies on. The temporary store is
    // gone at the end of this line, so the file is free for the raw connection.
    Engine::KeyValueStore(file).SetInt("made", 1);

    for (const auto& [key, read] : keys) {
        for (const char* value : damaged) {
            SCOPED_TRACE(fmt::format("{} = {}", key, value));
            {
                // The value goes in through SQLite itself, because the store's setters could not
                // write these types under a key. The connection closes with this block, before a
                // store opens the file.
                sqlite3* opened = nullptr;
                const int open = sqlite3_open(file.c_str(), &opened);
                // SQLite may hand out a connection even when opening fails, and it must still be
                // closed. It is therefore owned before the assertion, which can leave the test.
                const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
                ASSERT_EQ(open, SQLITE_OK);
                // REPLACE overwrites the row that the previous damaged value left under the same
                // key.
                const std::string sql = fmt::format("INSERT OR REPLACE INTO prefs VALUES ('{}', {})", key, value);
                ASSERT_EQ(sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            }

            std::string held;
            {
                Engine::KeyValueStore store(file);
                Core::DevicePrefsPersistence persistence(store);
                const Core::Preferences preferences(persistence, host->clock, "1.0.0");
                const double used = read(persistence, preferences);
                // The first read may replace the stored value, so the second one reads the
                // replacement and must agree with it.
                EXPECT_EQ(read(persistence, preferences), used);
                EXPECT_TRUE(store.HoldsInt(key));
                // Both readings are kept, each with its own fallback, so that a change of type
                // shows up as well as a change of value.
                held = fmt::format("{} {}", store.GetInt(key, -1), store.GetString(key, "-"));
            }
            // The next launch finds what this one went on with.
            const Engine::KeyValueStore next(file);
            EXPECT_EQ(fmt::format("{} {}", next.GetInt(key, -1), next.GetString(key, "-")), held);
        }
    }
}

TEST_F(Preferences, KeepLevelCountsByTheGameTypesNames) {
    const char* key = Core::PreferenceKeys::TOTAL_COMPLETED_LEVELS_COUNT_KEY;
    // The store holds the types by name and not by number, so the order of the enum can change
    // without moving a player's counts to another type.
    const Core::LevelCounts counts = {{GameType::Default, 12}, {GameType::Special, 3}};
    Launch().SetTotalCompletedLevelsCount(counts);
    const IPreferences& preferences = Launch();
    EXPECT_EQ(host->store.GetString(key), R"({"Default":12,"Special":3})");
    EXPECT_EQ(preferences.TotalCompletedLevelsCount(), counts);

    // An empty text, a JSON null and an empty object all mean that nothing was counted yet.
    for (const char* nothing : {"", "null", "{}"}) {
        host->store.SetString(key, nothing);
        EXPECT_TRUE(preferences.TotalCompletedLevelsCount().empty()) << nothing;
    }
    // In turn: broken JSON, a number, an array, an unknown type name, a text as the count, and a
    // count too large for an int. Each must throw, so that damage is not taken for a player
    // without progress.
    for (const char* damaged : {"{", "7", "[1]", R"({"Other":1})", R"({"Default":"x"})", R"({"Default":1e30})"}) {
        host->store.SetString(key, damaged);
        EXPECT_THROW(preferences.TotalCompletedLevelsCount(), std::runtime_error) << damaged;
    }
}

TEST_F(Preferences, GiveDoublesBackExactlyWhateverTheDecimalMark) {
    // The numbers of a player whose language writes 0,5.
    struct Comma final : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the new facet and deletes it. The global locale changes before Launch, so
    // whatever the launch sets up already meets the comma.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // The global locale belongs to the whole process, so it is put back even when an assertion or
    // an exception ends the test early.
    struct Restore {
        ~Restore() { std::locale::global(locale); }
        std::locale locale;
    } const restore{previous};

    Launch();
    Core::IPrefsPersistence& persistence = stored->persistence;
    persistence.Save("number", 0.5);
    EXPECT_EQ(persistence.LoadString("number", ""), "0.5");
    // 0.1 and -1/3 have no exact binary form and need many digits to come back unchanged. The last
    // literal is 2^53 + 1, which no double holds; it is already rounded to 9007199254740992 before
    // it is saved.
    for (const double value : {0.1, -1.0 / 3.0, 1e300, 5e-300, 9007199254740993.0}) {
        persistence.Save("number", value);
        EXPECT_EQ(persistence.LoadDouble("number", 0.0), value);
    }
    persistence.Save("number", 250.0);
    EXPECT_EQ(persistence.LoadString("number", ""), "250");
    // This overload saves an int, whereas doubles are kept as text. LoadDouble therefore finds the
    // wrong type and goes on with its default of 7.
    persistence.Save("number", 250);
    EXPECT_EQ(persistence.LoadDouble("number", 7.0), 7.0);
    EXPECT_EQ(persistence.LoadString("number", ""), "7"); // Replaced by what was read.
    // Here the type is right but the text is no number, and that throws instead of falling back to
    // the default.
    persistence.Save("number", "12 coins");
    EXPECT_THROW(persistence.LoadDouble("number", 7.0), std::runtime_error);
}

TEST_F(Preferences, ReachTheDiskAtOnceOrAllTogether) {
    Launch().SetTotalLevelIndex(4);
    EXPECT_EQ(OnDisk("game_total_level_index"), 4);

    // The end of the inner commit must not write anything: the file still lacks the key, while the
    // preferences already read 9. The value reaches the disk when the outer call ends.
    stored->persistence.InOneCommit([&] {
        stored->persistence.InOneCommit([&] { stored->preferences.SetExtraItemsCount(9); });
        EXPECT_EQ(stored->preferences.ExtraItemsCount(), 9);
        EXPECT_EQ(OnDisk("game_extra_items_count"), -1);
    });
    EXPECT_EQ(OnDisk("game_extra_items_count"), 9);
}

} // namespace
} // namespace Tolva::Tests
