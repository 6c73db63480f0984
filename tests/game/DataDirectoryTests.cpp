/*
 * Checks which file modes the game changes in its data directory. The test fills the directory
 * with entries of known modes, runs the game once from launch to quit, and compares the modes
 * afterwards. Entries that belong to the game must end up closed to group and others, while the
 * rest keep the mode they had.
 */
#include "engine/storage/Files.h"
#include "game/GameTest.h"

#include <sys/stat.h>

namespace Tolva::Tests {
namespace {

namespace fs = std::filesystem;

using DataDirectory = GameTest;

// Uses lstat, so a link would report its own mode and not its target's. The mask drops the file
// type bits, which turns 0100644 into 0644. A missing path gives 0, which no expected mode equals,
// so it fails the comparison.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & ALLPERMS : 0;
}

TEST_F(DataDirectory, KeepsTheModeOfWhatTheGameDidNotMakeAndMendsOnlyItsOwn) {
    const fs::path& data = directory.Path();
    // A name that ends in a slash is a folder.
    const auto make = [&](const std::string& name, mode_t mode) {
        const fs::path path = data / name;
        if (name.ends_with('/')) {
            fs::create_directory(path);
        } else {
            Engine::WriteFileAtomically(path, "");
        }
        // Set outright after creation, so that the result does not depend on the process's umask.
        chmod(path.c_str(), mode);
    };
    // What the player keeps there, and what an older version left open to others.
    make("public/", 0755);
    make("public/page.html", 0644);
    make("notes.txt", 0640);
    make("tickets/", 0755);
    make("tickets/ticket-1.json", 0644);
    make("tickets/draft.txt", 0644);
    make("com.harrowdell.tolva/", 0755);
    make("analytics.jsonl", 0644);
    make("consent.jsonl.1", 0644);
    chmod(data.c_str(), 0755);

    Launch();
    game->Dismiss();
    game->Quit();

    // The empty name is the data directory itself. The tickets folder closes while the draft
    // inside it keeps its mode, so modes are settled entry by entry. The last two files were not
    // made above: the game creates them, and they must be private too.
    for (const auto& [name, mode] : std::initializer_list<std::pair<const char*, mode_t>>{
             {"", 0755},
             {"public", 0755},
             {"public/page.html", 0644},
             {"notes.txt", 0640},
             {"tickets/draft.txt", 0644},
             {"tickets", 0700},
             {"tickets/ticket-1.json", 0600},
             {"com.harrowdell.tolva", 0700},
             {"analytics.jsonl", 0600},
             {"consent.jsonl.1", 0600},
             {"prefs.db", 0600},
             {"notifications.json", 0600},
         }) {
        EXPECT_EQ(ModeOf(data / name), mode) << name;
    }
}

} // namespace
} // namespace Tolva::Tests
