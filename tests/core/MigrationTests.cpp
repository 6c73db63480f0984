/*
 * Runs the preference migrations against a real key-value store and checks what a player's
 * settings look like afterwards. Installs are described as raw stored keys, so the checks cover
 * reading the old data as well as writing the new. The other tests cover the version check and the
 * run-once helper, which keep their markers through the same persistence.
 */
#include "core/migrations/Migrations.h"
#include "support/EngineTest.h"
#include "support/TestPreferences.h"

#include <optional>

namespace Tolva::Tests {
namespace {

// Lets the vibration migration write through the feedback interface without a haptics device. The
// switch has no state of its own: what it reads back is what the preferences hold.
class StoredHapticsSwitch final : public Device::IFeedbackService {
public:
    explicit StoredHapticsSwitch(Core::IPreferences& preferences) : preferences(preferences) {}

    bool IsEnabled() const override { return preferences.IsVibroEnabled(); }
    void SetIsEnabled(bool value) override { preferences.SetIsVibroEnabled(value); }
    void Feedback(Device::Feedback) override {}

private:
    Core::IPreferences& preferences;
};

using Migrations = EngineTest;

TEST_F(Migrations, CarryAnOlderInstallOverOnce) {
    // An empty version stands for a fresh install, which gets no undo stock and no vibration. The
    // last row shows that a stored 0 counts as a value: it stays 0 and is not raised to 10 or
    // true.
    const struct {
        const char* installedVersion;
        std::map<std::string, int> before;
        std::optional<int> undoStock;
        bool vibrates;
        int completed;
    } cases[] = {
        {"", {}, std::nullopt, false, 0},
        {"0.9", {{"game_total_level_index", 40}}, 10, true, 40},
        {"0.9", {{"game_undo_left_count", 0}, {"vibro_enabled_key", 0}}, 0, false, 0},
    };
    for (const auto& install : cases) {
        host->store.DeleteAll();
        host->store.SetString("app_clean_install_app_version", install.installedVersion);
        for (const auto& [key, value] : install.before) {
            host->store.SetInt(key, value);
        }
        // The second pass builds everything anew over the same store, so a migration that ran
        // twice or overwrote its own result would fail the same expectations.
        for (int launch = 0; launch < 2; ++launch) {
            TestPreferences stored(*host);
            StoredHapticsSwitch haptics(stored.preferences);
            Core::UndoInitialCountMigration(stored.persistence, stored.preferences).Run();
            Core::VibrationInitialValueMigration(stored.persistence, stored.preferences, haptics).Run();
            Core::LevelsCompletedStatsMigration(stored.persistence, stored.preferences).Run();

            EXPECT_EQ(stored.preferences.UndoLeftCount(), install.undoStock);
            EXPECT_EQ(haptics.IsEnabled(), install.vibrates);
            EXPECT_EQ(stored.preferences.TotalCompletedLevelsCount().at(Gameplay::GameType::Default),
                      install.completed);
        }
        EXPECT_EQ(host->store.GetInt("migrations.levels_competed_stats"), 1);
    }
}

TEST_F(Migrations, NoticeTheFirstLaunchOfEachVersion) {
    TestPreferences stored(*host);
    const auto isFirstLaunch = [&](const char* version) {
        Core::AppVersionMigration migration(stored.persistence, version);
        migration.Run();
        return migration.IsMigrationOccurredInCurrentSession();
    };
    EXPECT_TRUE(isFirstLaunch("1.0"));
    EXPECT_FALSE(isFirstLaunch("1.0"));
    EXPECT_TRUE(isFirstLaunch("1.1"));
}

TEST_F(Migrations, TryAFailedActionAgain) {
    TestPreferences stored(*host);
    int runs = 0;
    Core::OneTimeInvoker invoker(stored.persistence, "marker", [&] {
        // The first run throws, so the marker must stay unset; the second succeeds, and the third
        // call does nothing, which leaves runs at 2.
        if (++runs == 1) {
            throw std::runtime_error("not yet");
        }
    });
    EXPECT_THROW(invoker.Invoke(), std::runtime_error);
    EXPECT_FALSE(invoker.IsMethodInvokedInCurrentSession());
    invoker.Invoke();
    invoker.Invoke();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(invoker.IsMethodInvokedInCurrentSession());
}

} // namespace
} // namespace Tolva::Tests
