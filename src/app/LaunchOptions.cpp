/*
 * Sets up a command-line parser for the game or the driver and fills a LaunchOptions from it. The
 * callbacks write into the local options while parse runs, and their own checks throw
 * std::runtime_error straight through to the caller; the parser's errors are turned into that type
 * as well. The default data directory is filled in only after parsing.
 */
#include "app/LaunchOptions.h"

#include "app/Identity.h"
#include "engine/platform/DesktopSystem.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace Tolva::App {

namespace {

glm::ivec2 ParseSize(const std::string& text) {
    static constexpr int MIN_SIDE = 100;
    static constexpr int MAX_SIDE = 8192;
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char cross = 0;
    // For 540x1080 this reads 540, x and 1080 and ends at the end of the text. 540x1080px leaves
    // characters over and is refused by the eof test; 540x50 is refused because clamping turns it
    // into 540x100, which differs from what was read.
    if (!(stream >> size.x >> cross >> size.y) || cross != 'x' || !stream.eof() ||
        size != glm::clamp(size, MIN_SIDE, MAX_SIDE)) {
        throw std::runtime_error(
            fmt::format("--size takes WxH, each from {} to {}, such as 540x1080", MIN_SIDE, MAX_SIDE));
    }
    return size;
}

} // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(Program program, int argc, const char* const* argv) {
    const bool isDriver = program == Program::Driver;
    CLI::App parser(isDriver ? "Plays Tolva without a window, by commands from standard input: see docs/driver.md."
                             : "Tolva: sort the rings, one colour to a stick.",
                    isDriver ? "tolva-drive" : "tolva");
    LaunchOptions options;
    // With the present identity this prints Tolva 1.0.0 (1).
    parser.set_version_flag("--version", fmt::format("{} {} ({})", Identity::NAME, Identity::VERSION, Identity::BUILD));
    parser
        .add_option_function<std::string>(
            "--data-dir",
            [&](const std::string& directory) {
                // An empty path is how the code after parsing recognises that no directory was
                // given. Without this check, an explicit empty one would silently become the
                // default.
                if (directory.empty()) {
                    throw std::runtime_error("--data-dir takes a directory, and an empty one names none");
                }
                options.dataDirectory = directory;
            },
            "Where progress is kept [$XDG_DATA_HOME/tolva]")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--settings", [&](const std::string& file) { options.settingsFile = file; },
            "The settings file [$XDG_CONFIG_HOME/tolva/settings.json]")
        ->type_name("FILE");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--editor", options.isEditor, "Run as inside the editor: debug view on, no consent form");
    parser
        .add_option_function<int>(
            "--notification", [&](int id) { options.notificationId = id; }, "Launch as from that notification")
        ->type_name("ID");
    // For the game the flag is not registered, so the parser rejects it as unknown and seed stays
    // at 1.
    if (isDriver) {
        parser.add_option("--seed", options.seed, "Where all chance comes from [1]")->type_name("N");
    }
    parser.add_option("LINK", options.link, "A deep link; a game that is already running receives it")->type_name("");

    try {
        // The callbacks hold references to options, which is still alive because parsing happens
        // inside this function.
        parser.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // Prints the help or version text. Success derives from ParseError in CLI11, so this
        // handler has to stand before the other, or --help would be reported as an error.
        parser.exit(answer);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    if (options.dataDirectory.empty()) {
        options.dataDirectory = Engine::Xdg::DataHome() / Identity::FOLDER;
    }
    return options;
}

} // namespace Tolva::App
