#include "app/installers/UIInstaller.h"
#include "contracts/core/PreferenceKeys.h"
#include "game/GameTest.h"
#include "game/soak/Soak.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

#ifdef __SANITIZE_ADDRESS__
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming): g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Tolva::Tests {
namespace {

/// The tutorial's 3 and the standard pool's 1,000.
constexpr int LAST_FIXED_LEVEL = 1003;

long long HeapKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

long long ResidentKilobytes() {
    malloc_trim(0); // The solver's tables are freed, but still count until they are given back.
    long long size = 0;
    long long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

class Marathon : public GameTest {
protected:
    int Position() const { return game->Game().levelsController.LevelIndex().position; }
    bool CanTap(std::string_view button) const { return std::ranges::count(game->Buttons(), button) > 0; }

    /// Wins every level before that one, and each special level that is offered on the way.
    void PlayUpTo(int position) {
        while (Position() < position) {
            const int played = Position();
            SCOPED_TRACE(fmt::format("level {}, {}", played, game->Level().Id()));
            ASSERT_NO_THROW(Win());
            if (CanTap("play")) {
                game->Tap("play");
                game->Settle();
                ASSERT_NO_THROW(Win());
                ++specialLevels;
            }
            ASSERT_EQ(Position(), played + 1);
            ASSERT_THAT(game->TakeLog(Engine::Severity::Error), testing::IsEmpty());
        }
    }

    /// Ends on the next board, or on the invitation to a special one.
    void Win() {
        game->CheckBoard();
        game->Solve();
        game->Dismiss("play");
        // These are the virtual machine's own notes, and no part of the game's memory.
        game->machine.system.shakes.clear();
        game->TakeLog(Engine::Severity::Message);
    }

    int specialLevels = 0;
};

TEST_F(Marathon, PlaysAFreshInstallThroughWithMemoryFlat) {
    Launch();
    game->Dismiss();
    const int warmLevel = Soak::Amount(16, 100);
    const int lastLevel = Soak::Amount(32, 1200);
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(warmLevel + 1));

    // Boards differ in size, so memory is read on the same one each time.
    const auto measure = [this](int level) {
        Gameplay::ILevelsController& levels = game->Game().levelsController;
        const int index = levels.TotalLevelIndex();
        levels.LoadLevelWithIndex(3);
        game->Wait(10);
        const std::pair reading{HeapKilobytes(), game->Host().world.ObjectCount()};
        Soak::Report(fmt::format("kB of heap after level {}", level), reading.first);
        Soak::Report(fmt::format("kB resident after level {}", level), ResidentKilobytes());
        levels.LoadLevelWithIndex(index);
        game->Dismiss();
        return reading;
    };
    const auto [warmHeap, warmObjects] = measure(warmLevel);
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(lastLevel + 1));
    const auto [heap, objects] = measure(lastLevel);

    EXPECT_LE(heap, warmHeap + 256);
    EXPECT_EQ(objects, warmObjects);
    EXPECT_EQ(game->Game().gameStats.TotalLevelsCompleted(), lastLevel + specialLevels);
    EXPECT_EQ(game->Ui().shopService.GoldBalance(), 25 * lastLevel + 50 * specialLevels);
    Soak::Report("levels", lastLevel);
    Soak::Report("special levels", specialLevels);
}

TEST_F(Marathon, GoesOnFromTheEndOfThePoolIntoTheRandomLevels) {
    EditStore([](Engine::KeyValueStore& store) {
        store.SetInt(Core::PreferenceKeys::GAME_TOTAL_LEVEL_INDEX_KEY, LAST_FIXED_LEVEL - 1);
    });
    Launch();
    game->Dismiss();

    std::set<std::string> ids;
    for (int level = LAST_FIXED_LEVEL; level < LAST_FIXED_LEVEL + 3; ++level) {
        EXPECT_TRUE(ids.insert(game->Level().Id()).second);
        ASSERT_NO_FATAL_FAILURE(PlayUpTo(level + 1));
    }
}

} // namespace
} // namespace Tolva::Tests
