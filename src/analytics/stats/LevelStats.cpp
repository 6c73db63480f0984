/*
 * Keeps the counters of the current level in memory and mirrors them to the key-value store.
 * EnterLevel resets and stores them, each frame advances the clocks, and LeaveLevel removes the
 * mark that says a level is in progress. If the mark is still there in a later run,
 * LoadPendingValues restores the values, and ClearPendingValues discards them once they are dealt
 * with.
 */
#include "analytics/stats/LevelStats.h"

#include "engine/runtime/Runtime.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Tolva::Analytics {
namespace {

// The presence of this key, not its value, tells a later run that values are pending.
constexpr std::string_view IS_ON_LEVEL_KEY = "level_stats_is_on_level";
constexpr std::string_view LEVEL_TIME_KEY = "level_stats_level_time";
constexpr std::string_view STATS_TIME_KEY = "level_stats_stats_level_time";
constexpr std::string_view LEVEL_HINTS_KEY = "level_stats_hint_used";
constexpr std::string_view STATS_HINTS_KEY = "level_stats_stats_hint_used";
constexpr std::string_view LEVEL_ID_KEY = "level_stats_cached_level_id";
constexpr std::string_view POSITION_KEY = "level_stats_cached_position";
constexpr std::string_view PLACEMENT_KEY = "level_stats_cached_placement";

// A clock read from the store may hold anything.
int WholeSeconds(double seconds) {
    // Zero, negatives and NaN give 0, and 75.8 gives 75. The cap comes before the cast, because
    // converting a double beyond the int range is undefined.
    return seconds > 0.0 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
}

} // namespace

LevelStats::LevelStats(Engine::KeyValueStore& store, Engine::Runtime& runtime, int autoSavePeriod)
    : store(store), autoSavePeriod(autoSavePeriod) {
    // The callbacks capture `this`, so the object must stay at its address while they are
    // subscribed.
    subscriptions += runtime.On(Engine::Phase::Update).Subscribe([this, &clock = runtime.GetClock()] {
        Update(clock.UnscaledDeltaTime());
    });
    subscriptions += runtime.GetLifecycle().PauseChanged().Subscribe([this](bool isPaused) {
        if (!isPaused) {
            OnResume();
        }
    });
}

int LevelStats::LevelTimeInSeconds() const {
    return WholeSeconds(values.levelTime);
}

int LevelStats::LevelStatsTimeInSeconds() const {
    return WholeSeconds(values.levelStatsTime);
}

void LevelStats::EnterLevel(std::string_view levelId, std::string_view position, std::string_view placement) {
    isOnLevel = true;
    // Only the three texts are given, so the clocks and hint counts start at zero.
    values = {std::string(levelId), std::string(position), std::string(placement)};

    // Lives until the function returns, so it also spans the flushes inside StoreHints and
    // StoreClocks.
    const Engine::KeyValueStore::Batch oneCommit(store);
    store.SetInt(IS_ON_LEVEL_KEY, 1);
    store.SetString(LEVEL_ID_KEY, values.levelId);
    store.SetString(POSITION_KEY, values.position);
    store.SetString(PLACEMENT_KEY, values.placement);
    StoreHints();
    StoreClocks();
}

void LevelStats::UseHint() {
    ++values.levelHintUsed;
    ++values.levelStatsHintUsed;
    // Written at once, because the periodic save in Update covers only the clocks.
    StoreHints();
}

void LevelStats::LeaveLevel() {
    isOnLevel = false;
    // The other keys stay in the store, but without this mark LoadPendingValues ignores them.
    store.DeleteKey(IS_ON_LEVEL_KEY);
    store.Flush();
}

bool LevelStats::LoadPendingValues() {
    if (!store.HasKey(IS_ON_LEVEL_KEY)) {
        return false;
    }
    // `isOnLevel` is left alone, so loading does not start the clocks.
    values = {
        .levelId = store.GetString(LEVEL_ID_KEY),
        .position = store.GetString(POSITION_KEY),
        .placement = store.GetString(PLACEMENT_KEY),
        .levelTime = store.GetFloat(LEVEL_TIME_KEY),
        .levelStatsTime = store.GetFloat(STATS_TIME_KEY),
        .levelHintUsed = store.GetInt(LEVEL_HINTS_KEY),
        .levelStatsHintUsed = store.GetInt(STATS_HINTS_KEY),
    };
    return true;
}

void LevelStats::ClearPendingValues() {
    values = {};
    LeaveLevel();
}

void LevelStats::Update(float seconds) {
    if (!isOnLevel) {
        return;
    }
    autoSaveTime += seconds;
    // The save comes before this frame is added. With a period of 1 and frames of 0.4 seconds, the
    // third frame stores 0.8 and then moves the clock to 1.2.
    if (autoSaveTime >= static_cast<float>(autoSavePeriod)) {
        autoSaveTime = 0.0f;
        StoreClocks();
    }
    // The first frame back is as long as the absence.
    if (!std::exchange(returnFromBackground, false)) {
        values.levelTime += seconds;
        values.levelStatsTime += seconds;
    }
}

void LevelStats::OnResume() {
    // Only the stretch starts again; the level's own time and hints carry on.
    values.levelStatsTime = 0.0;
    values.levelStatsHintUsed = 0;
    returnFromBackground = true;
}

void LevelStats::StoreClocks() {
    store.SetFloat(LEVEL_TIME_KEY, static_cast<float>(values.levelTime));
    store.SetFloat(STATS_TIME_KEY, static_cast<float>(values.levelStatsTime));
    store.Flush();
}

void LevelStats::StoreHints() {
    store.SetInt(LEVEL_HINTS_KEY, values.levelHintUsed);
    store.SetInt(STATS_HINTS_KEY, values.levelStatsHintUsed);
    store.Flush();
}

} // namespace Tolva::Analytics
