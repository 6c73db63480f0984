#pragma once

#include "engine/platform/Input.h"
#include "engine/runtime/JsonFwd.h"
#include "engine/runtime/Random.h"
#include "levels/Board.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tolva::Tools {

class Driver;

/// A player who does everything, at any moment. Chance alone would never leave the first level, so it has moods: in
/// one it plays to win, in another it tries the buttons, in the third it does whatever a hand can do to a window.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    /// Ends with every finger lifted, and the window and the connection as they were. The message of what it throws
    /// names the last few events.
    void Run(int eventCount);
    /// How far it got: its events, the levels won, and how often each popup was opened and each button tapped.
    Engine::Json Tally() const;

private:
    enum class Mood { Keen, Curious, Wild };
    static constexpr int MOOD_COUNT = 3;

    struct Habit;
    static const Habit HABITS[];

    void Act();
    void TakeStock();

    void PlayToWin();
    void TapAnyColumn();
    void TapAnyButton();
    void TapAnywhere();
    void TapSeveralAtOnce();
    void MoveOneFinger();
    void Drag();
    void TurnWheel();
    void Type();
    void Wait();
    void LeaveAndReturn();
    void Resize();
    void SwitchConnection();

    /// The column that a shortest solution taps next, if the level can be won from here.
    std::optional<int> NextColumn();
    bool IsBoardInReach() const;
    void Tap(glm::vec2 point);
    void Push(Engine::PointerEvent::Kind kind, glm::vec2 point, int pointerId = Engine::PointerEvent::MOUSE);
    glm::vec2 AnyPoint();
    /// A button, a column or nothing in particular.
    glm::vec2 AnyTarget();
    template <typename List>
    auto AnyOf(const List& list);

    Driver& driver;
    Engine::Random random;
    Mood mood = Mood::Keen;

    /// The rest of a solution, and the board that its first move is for.
    std::deque<LevelMaker::Move> plan;
    std::optional<LevelMaker::Board> plannedBoard;

    std::deque<std::string> lastEvents;
    int events = 0;
    int levelsWon = 0;
    int specialLevelsWon = 0;
    bool wasLevelWon = false;
    std::vector<std::string> openPopups;
    std::map<std::string, int> popups;
    std::map<std::string, int> buttons;
};

} // namespace Tolva::Tools
