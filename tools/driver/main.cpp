/*
 * Runs the game on commands from standard input, one per line, and answers each on standard
 * output. What the game logs goes to standard error after each command, so the answers can be read
 * by a program. The end of the input quits the driver, while an exception ends the session with a
 * failure.
 */
#include "driver/Driver.h"
#include "engine/platform/Echo.h"
#include "engine/runtime/Json.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

using namespace Tolva;

// Goes by severity, so messages of different severities may not appear in the order they were
// logged.
void PrintLog(Tools::Driver& driver) {
    for (const auto severity : {Engine::Severity::Message, Engine::Severity::Warning, Engine::Severity::Error}) {
        for (const std::string& text : driver.TakeLog(severity)) {
            Engine::ErrorLog::WriteToStandardError({severity, text});
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // As in the game, a file size limit makes a write fail and ends nothing.
    std::signal(SIGXFSZ, SIG_IGN);

    // Lives outside the try block so that the handler can still print its log.
    std::optional<Tools::Driver> driver;
    std::string line;
    try {
        const auto options = App::LaunchOptions::Parse(App::LaunchOptions::Program::Driver, argc, argv);
        if (!options) {
            return EXIT_SUCCESS;
        }
        driver.emplace(*options, App::Settings::Load(options->settingsFile));
        while (std::getline(std::cin, line)) {
            if (line.find_first_not_of(" \t\r") != std::string::npos) {
                std::cout << Engine::ToText(driver->Execute(line)) << "\n" << std::flush;
                PrintLog(*driver);
            }
        }
        // Keeps a failure while quitting from being blamed on the last command.
        line.clear();
        driver->Quit();
        PrintLog(*driver);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        if (driver) {
            PrintLog(*driver);
        }
        std::cerr << "tolva-drive: " << (line.empty() ? "" : line + ": ")
                  << Engine::EchoingArguments(error.what(), {argv, static_cast<size_t>(argc)}) << '\n';
        return EXIT_FAILURE;
    }
}
