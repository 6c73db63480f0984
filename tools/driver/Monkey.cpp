/*
 * Drives the game with random but seeded input, one event at a time, and counts what came of it.
 * Run alternates Act, which draws one habit from a table weighted by the current mood, with
 * TakeStock, which compares the game with how it stood after the previous event. The habits push
 * pointer, wheel or typing events, or change the driven machine, and run frames so that the game
 * reacts. Playing to win goes through NextColumn, which keeps a solution between events and solves
 * again only when the board has left it. The habits also edit the newest entry of lastEvents, so
 * they rely on Act having added one.
 */
#include "driver/Monkey.h"

#include "app/installers/GameInstaller.h"
#include "driver/Driver.h"
#include "engine/runtime/Json.h"
#include "engine/ui/input/EventSystem.h"
#include "levels/Solver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Tolva::Tools {
namespace {

using Kind = Engine::PointerEvent::Kind;

constexpr int WEIGHT_TOTAL = 100;
constexpr float MOOD_CHANGE_CHANCE = 0.03f;
constexpr std::size_t REMEMBERED_EVENTS = 12;

std::vector<Engine::EventSystem::TapTarget> ButtonsOf(const Driver& driver) {
    return driver.Host().world.System<Engine::EventSystem>().TappableButtons();
}

// Compares columns in full, with capacity, hidden count and solved size. A slot granted to a
// column therefore makes two boards differ even if no ring has moved.
bool AreAlike(const LevelMaker::Board& a, const LevelMaker::Board& b) {
    bool alike = a.ColumnCount() == b.ColumnCount();
    for (int i = 0; alike && i < a.ColumnCount(); ++i) {
        alike = a[i] == b[i];
    }
    return alike;
}

} // namespace

// One row of the table that Act draws from. The name goes into lastEvents unless the habit
// replaces it with something more exact.
struct Monkey::Habit {
    const char* name;
    void (Monkey::*act)();
    std::array<int, MOOD_COUNT> weights; ///< Each mood's weights add up to WEIGHT_TOTAL.
};

// clang-format off
const Monkey::Habit Monkey::HABITS[] = {
    //                                          keen curious wild
    {"play",       &Monkey::PlayToWin,         {95,   5,     10}},
    {"column",     &Monkey::TapAnyColumn,      { 0,   4,     18}},
    {"button",     &Monkey::TapAnyButton,      { 1,  45,     14}},
    {"tap",        &Monkey::TapAnywhere,       { 0,   2,     10}},
    {"several",    &Monkey::TapSeveralAtOnce,  { 1,   4,      8}},
    {"finger",     &Monkey::MoveOneFinger,     { 0,   0,     10}},
    {"drag",       &Monkey::Drag,              { 0,   4,      5}},
    {"wheel",      &Monkey::TurnWheel,         { 0,   1,      2}},
    {"type",       &Monkey::Type,              { 0,   7,      3}},
    {"wait",       &Monkey::Wait,              { 2,  25,     11}},
    {"background", &Monkey::LeaveAndReturn,    { 1,   2,      5}},
    {"resize",     &Monkey::Resize,            { 0,   1,      3}},
    {"connection", &Monkey::SwitchConnection,  { 0,   0,      1}},
};
// clang-format on

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

// Returns a copy, so the list may be a temporary. The list must not be empty, which is why callers
// check the buttons first.
template <typename List>
auto Monkey::AnyOf(const List& list) {
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(std::size(list))))];
}

void Monkey::Run(int eventCount) {
    const glm::ivec2 size = driver.Host().screen.Size();
    const bool wasConnected = driver.machine.system.internetReachable;
    // The count continues over several calls, so event numbers stay unique for the whole life of
    // the object.
    for (const int end = events + eventCount; events < end; ++events) {
        try {
            Act();
            TakeStock();
        } catch (const std::exception& error) {
            // The event that threw has not been counted yet, so numbers start at 0, while its name
            // is already the last in the list.
            throw std::runtime_error(
                fmt::format("{} (at event {}, the last of: {})", error.what(), events, fmt::join(lastEvents, ", ")));
        }
    }
    driver.Host().input.CancelPresses();
    driver.Host().screen.SetSize(size);
    driver.machine.system.internetReachable = wasConnected;
    // Lets the game handle the cancelled presses and the restored window before the caller goes
    // on.
    driver.RunFrame();
}

Engine::Json Monkey::Tally() const {
    return {{"events", events},
            {"levels_won", levelsWon},
            {"special_levels_won", specialLevelsWon},
            {"popups", popups},
            {"buttons", buttons}};
}

void Monkey::Act() {
    if (random.Chance(MOOD_CHANGE_CHANCE)) {
        // Keen fills two of the four places, so half of the draws return to winning. A draw may
        // also repeat the current mood.
        mood = AnyOf(std::array{Mood::Keen, Mood::Keen, Mood::Curious, Mood::Wild});
    }
    // The roll lies between 0 and 99, and each habit takes its weight off until the rest is
    // negative. In the curious mood a roll of 50 leaves 45 after "play", 41 after "column" and -4
    // after "button", so a button is tapped. Weights that added up to less than 100 would let some
    // events pass with nothing done.
    int roll = random.Range(0, WEIGHT_TOTAL);
    for (const Habit& habit : HABITS) {
        roll -= habit.weights.at(static_cast<std::size_t>(mood));
        if (roll < 0) {
            if (lastEvents.size() == REMEMBERED_EVENTS) {
                lastEvents.pop_front();
            }
            // Noted before the habit runs, so that an exception can name it and the habit can
            // refine the entry.
            lastEvents.emplace_back(habit.name);
            (this->*habit.act)();
            return;
        }
    }
}

void Monkey::TakeStock() {
    const bool isLevelWon =
        driver.HasStarted() && driver.Game().levelsController.CurrentLevel() != nullptr && driver.Level().IsCompleted();
    // The exchange comes first so that the flag is updated each time. Only the change from not won
    // to won counts, however many events a finished level stays on screen.
    if (!std::exchange(wasLevelWon, isLevelWon) && isLevelWon) {
        // A special mode that is not ready to be played is taken as the sign that the level just
        // won was a special one.
        ++(driver.Game().specialModeService.IsReadyToPlay() ? levelsWon : specialLevelsWon);
    }
    // Only names that were not open after the previous event are counted. A popup that opens and
    // closes within one event goes unnoticed.
    const auto before = std::exchange(openPopups, driver.Popups());
    for (const std::string& popup : openPopups) {
        if (std::ranges::count(before, popup) == 0) {
            ++popups[popup];
        }
    }
}

void Monkey::PlayToWin() {
    if (!IsBoardInReach()) {
        random.Chance(0.5f) ? TapAnyButton() : Wait();
    } else if (driver.Level().IsCompleted() ||
               !std::ranges::all_of(driver.Game().gameView.Columns(), &Gameplay::ColumnViewBase::IsTouchable)) {
        Wait();
    } else if (const auto column = NextColumn()) {
        // One tap per event, so a move takes two: the first lifts, and the next call finds the
        // lifted column and drops.
        Tap(driver.PointOfColumn(*column));
    } else {
        TapAnyButton(); // Sooner or later that is a booster or the restart.
    }
}

void Monkey::TapAnyColumn() {
    // The game is asked for its columns only once it has started. Unlike PlayToWin, this does not
    // care whether something covers the board.
    const int count = driver.HasStarted() ? static_cast<int>(driver.Game().gameView.Columns().size()) : 0;
    Tap(count > 0 ? driver.PointOfColumn(random.Range(0, count)) : AnyPoint());
}

void Monkey::TapAnyButton() {
    const auto targets = ButtonsOf(driver);
    // With an ad's one button always tapped, none would be watched to its reward.
    if (targets.empty() || (targets.front().name == "skip" && random.Chance(0.85f))) {
        Wait();
        return;
    }
    const auto target = AnyOf(targets);
    // Replaces the habit's name, be it "button" or "play", with that of the button.
    lastEvents.back() = target.name;
    ++buttons[target.name];
    Tap(target.point);
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

void Monkey::TapSeveralAtOnce() {
    glm::vec2 point = AnyTarget();
    // Two to four taps all arrive before a single frame runs. When the point is kept, the same
    // spot is tapped twice within that frame.
    for (int taps = random.Range(2, 5); taps > 0; --taps) {
        Push(Kind::Down, point);
        Push(Kind::Up, point);
        if (random.Chance(0.5f)) {
            point = AnyTarget();
        }
    }
    driver.RunFrame();
}

void Monkey::MoveOneFinger() {
    // Kinds are drawn without regard to what the finger did before, so an Up or a Cancel may come
    // with no Down.
    const Kind kind = AnyOf(std::array{Kind::Down, Kind::Down, Kind::Move, Kind::Up, Kind::Up, Kind::Cancel});
    const glm::vec2 point = AnyTarget();
    const int finger = random.Range(0, 3);
    Push(kind, point, finger);
    driver.RunFrame();
    // Three times in ten the finger is not lifted here, so it can stay down through later events
    // until one of them lifts it or Run cancels the presses.
    if (random.Chance(0.7f)) {
        Push(Kind::Up, point, finger);
    }
}

void Monkey::Drag() {
    // Drawn in a statement of its own, since C++ leaves the order of evaluating arguments open and
    // the same seed should give the same drag everywhere.
    const glm::vec2 from = AnyTarget();
    driver.Swipe(from, AnyPoint());
}

void Monkey::TurnWheel() {
    Push(Kind::Move, AnyTarget());
    driver.Host().input.TurnWheel({random.Range(-1.0f, 1.0f), random.Range(-5.0f, 5.0f)});
    driver.RunFrame();
}

void Monkey::Type() {
    static const std::array<std::string, 7> TEXTS{
        "a", " ", "monkey@example.com", "Grüße, 你好 🐒", "<b>{0}</b> %s \"\\", "\xFF\xC3", std::string(300, 'w')};
    Engine::TypingEvent event;
    if (random.Chance(0.5f)) {
        event.text = AnyOf(TEXTS);
    } else {
        // The upper bound of Range is exclusive, so the 1 is added to include End itself.
        event.key = static_cast<Engine::Key>(random.Range(0, static_cast<int>(Engine::Key::End) + 1));
    }
    driver.Host().input.Push(event);
    driver.RunFrame();
}

void Monkey::Wait() {
    // Slow frames, as on a busy machine. They also make a long wait cheap.
    const float lag = AnyOf(std::array{0.0f, 0.05f, 0.15f, 0.3f, 0.3f, 2.0f});
    // One lag holds for one to seven frames, so a call adds at most 7 * 2.0 = 14 to the clock
    // here.
    for (int frames = random.Range(1, 8); frames > 0; --frames) {
        driver.machine.time.Advance(lag);
        driver.RunFrame();
    }
}

void Monkey::LeaveAndReturn() {
    static constexpr double DAY = 24 * 60 * 60;
    // Seconds, from a tenth of one to two days.
    driver.Background(AnyOf(std::array{0.1, 1.0, 5.0, 20.0, 200.0, 4000.0, 2 * DAY}));
}

void Monkey::Resize() {
    static constexpr auto SIZES = std::to_array<glm::ivec2>(
        {{540, 1080}, {540, 1080}, {360, 800}, {768, 1024}, {1280, 720}, {240, 1400}, {2400, 320}, {240, 320}});
    driver.Host().screen.SetSize(AnyOf(SIZES));
    driver.RunFrame();
}

void Monkey::SwitchConnection() {
    // Sets the state rather than flipping it, so the connection may well stay as it was.
    driver.machine.system.internetReachable = random.Chance(0.7f);
    driver.RunFrame();
}

std::optional<int> Monkey::NextColumn() {
    const LevelMaker::Board board(driver.Level());
    // A changed board is first checked against the planned move. If making that move gives the
    // board now seen, the rest of the plan still holds and no search is needed.
    if (plannedBoard && !plan.empty() && !AreAlike(*plannedBoard, board)) {
        plannedBoard->Apply(plan.front());
        plan.pop_front();
    }
    // Reached with a difference only if something else happened, such as a tap by another habit.
    // An unsolvable board leaves the plan empty, and is not searched again while it stays the
    // same.
    if (!plannedBoard || !AreAlike(*plannedBoard, board)) {
        const auto moves = LevelMaker::Solve(board).value_or(std::vector<LevelMaker::Move>());
        plan.assign(moves.begin(), moves.end());
    }
    plannedBoard = board;
    if (plan.empty()) {
        return std::nullopt;
    }
    const std::optional<int> lifted = driver.LiftedColumn();
    // For a planned move from 2 to 5, this taps 2 when nothing is lifted and 5 when 2 is. If 4 is
    // lifted instead, it taps 4 again before starting on the move.
    return lifted == plan.front().from ? plan.front().to : lifted.value_or(plan.front().from);
}

bool Monkey::IsBoardInReach() const {
    return driver.IsBoardFree() && !driver.Game().gameView.Columns().empty();
}

void Monkey::Tap(glm::vec2 point) {
    Push(Kind::Down, point);
    // Three times in four, press and release reach the game within the same frame.
    if (random.Chance(0.25f)) {
        driver.RunFrame();
    }
    Push(Kind::Up, point);
    driver.RunFrame();
}

void Monkey::Push(Kind kind, glm::vec2 point, int pointerId) {
    driver.Host().input.Push(Engine::PointerEvent{kind, point, pointerId});
}

// Each coordinate runs from 5% before the window to 5% beyond it: in a width of 540, from -27 to
// 567.
glm::vec2 Monkey::AnyPoint() {
    // A drag may leave the window.
    return glm::vec2{random.Range(-0.05f, 1.05f), random.Range(-0.05f, 1.05f)} * glm::vec2(driver.Host().screen.Size());
}

// With buttons shown and the board in reach, 60% of the points are buttons, 28% columns (0.4 *
// 0.7) and 12% anywhere. Without buttons, the 60% fall to any point, not to the columns.
glm::vec2 Monkey::AnyTarget() {
    if (random.Chance(0.6f)) {
        if (const auto targets = ButtonsOf(driver); !targets.empty()) {
            const auto target = AnyOf(targets);
            lastEvents.back() += ' ' + target.name;
            return target.point;
        }
    } else if (IsBoardInReach() && random.Chance(0.7f)) {
        return driver.PointOfColumn(random.Range(0, static_cast<int>(driver.Game().gameView.Columns().size())));
    }
    return AnyPoint();
}

} // namespace Tolva::Tools
