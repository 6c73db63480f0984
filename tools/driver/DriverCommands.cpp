/*
 * Turns one line of text into one call on the driver and a JSON answer. The first word picks an
 * entry from a table, and that entry reads its own arguments from the same stream before it calls
 * the driver. A missing, malformed or surplus word throws std::runtime_error, as does an unknown
 * command. The readers share one position in the line, so they must be called in the order of the
 * words.
 */
#include "driver/Driver.h"
#include "engine/runtime/Json.h"

#include <fmt/format.h>

#include <map>
#include <sstream>
#include <stdexcept>

namespace Tolva::Tools {

namespace {

/// The words of a line after its command.
class Arguments {
public:
    // The stream keeps its own copy of the line, so it does not depend on the caller's text.
    explicit Arguments(std::string_view line) : stream{std::string(line)} {}

    template <typename T>
    T Next(const char* what) {
        T value{};
        // Reads as far as the type allows: "12abc" read as a whole number gives 12 and leaves
        // "abc" for the next reader or for ExpectEnd. A number too large for the type fails here.
        if (!(stream >> value)) {
            throw std::runtime_error(fmt::format("expected {}", what));
        }
        return value;
    }

    int Count() { return NotNegative<int>("a whole number from 0"); }
    double Seconds() { return NotNegative<double>("a number of seconds"); }

    /// A pixel as a screenshot shows it, from the top left.
    glm::vec2 Pixel(const Driver& driver) {
        const auto x = Next<float>("a pixel's x");
        // Flips y, as the driver's points count from the bottom: on a screen 1080 high, a y of 100
        // becomes 980.
        return {x, static_cast<float>(driver.Host().screen.Height()) - Next<float>("a pixel's y")};
    }

    /// All that is left, which must be something.
    std::string Rest() {
        std::string rest;
        // Skips the blanks before the text but keeps those inside it, so a button's name or a path
        // may hold spaces.
        if (!std::getline(stream >> std::ws, rest)) {
            throw std::runtime_error("expected a text");
        }
        return rest;
    }

    void ExpectEnd() {
        if (std::string extra; stream >> extra) {
            throw std::runtime_error(fmt::format("unexpected \"{}\"", extra));
        }
    }

private:
    template <typename T>
    T NotNegative(const char* what) {
        static constexpr T LARGEST = 1'000'000'000;
        const T value = Next<T>(what);
        // Both 0 and the largest value are accepted. A value out of range gives the same message
        // as a missing one.
        if (value < 0 || value > LARGEST) {
            throw std::runtime_error(fmt::format("expected {}", what));
        }
        return value;
    }

    std::istringstream stream;
};

using Command = void (*)(Driver& driver, Arguments& arguments, Engine::Json& answer);

// clang-format off
const std::map<std::string, Command> COMMANDS{
    {"wait",       [](Driver& d, Arguments& a, Engine::Json&) { d.Wait(a.Seconds()); }},
    {"settle",     [](Driver& d, Arguments&, Engine::Json&) { d.Settle(); }},
    {"background", [](Driver& d, Arguments& a, Engine::Json&) { d.Background(a.Seconds()); }},
    {"link",       [](Driver& d, Arguments& a, Engine::Json&) { d.Link(a.Rest()); }},

    {"column",     [](Driver& d, Arguments& a, Engine::Json&) { d.TapColumn(a.Count()); }},
    {"solve",      [](Driver& d, Arguments&, Engine::Json&) { d.Solve(); }},
    {"tap",        [](Driver& d, Arguments& a, Engine::Json&) { d.Tap(a.Rest()); }},
    {"dismiss",    [](Driver& d, Arguments&, Engine::Json&) { d.Dismiss(); }},
    {"tap-at",     [](Driver& d, Arguments& a, Engine::Json&) { d.TapAt(a.Pixel(d)); }},
    {"swipe",      [](Driver& d, Arguments& a, Engine::Json&) { const auto from = a.Pixel(d); d.Swipe(from, a.Pixel(d)); }},
    {"type",       [](Driver& d, Arguments& a, Engine::Json&) { d.Type(a.Rest()); }},
    {"monkey",     [](Driver& d, Arguments& a, Engine::Json& answer) { answer.update(d.RunMonkey(a.Count())); }},

    {"state",      [](Driver& d, Arguments&, Engine::Json& answer) { answer = d.State(); }},
    {"shot",       [](Driver& d, Arguments& a, Engine::Json&) { d.Shot(a.Rest()); }},
    {"frames",     [](Driver& d, Arguments& a, Engine::Json& answer) { answer = d.Frames(a.Count()); }},
};
// clang-format on

} // namespace

Engine::Json Driver::Execute(std::string_view line) {
    Arguments arguments(line);
    const auto command = COMMANDS.find(arguments.Next<std::string>("a command"));
    if (command == COMMANDS.end()) {
        throw std::runtime_error("unknown command");
    }
    // Most commands leave this answer as it is. The monkey's tally is merged into it, while the
    // state and frames commands assign a new one.
    Engine::Json answer{{"ok", true}};
    command->second(*this, arguments, answer);
    // Only the command knows how many words it takes, so what is left can be judged only after it.
    arguments.ExpectEnd();
    return answer;
}

} // namespace Tolva::Tools
