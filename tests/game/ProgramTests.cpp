/*
 * Runs the built executables as separate processes and judges them by exit status and printed
 * lines. Each test prepares its directory with settings, a store or a damaged install, points the
 * environment at it, starts the game or the driver, and compares the lines in order, so an extra
 * line fails as well as a missing one. Because XDG_DATA_HOME is the test's directory, the game
 * keeps its data in the folder tolva below it unless --data-dir names another. The fixture's own
 * `game` stays empty here, so ReadLines does not wait for any worker.
 */
#include "contracts/core/PreferenceKeys.h"
#include "engine/runtime/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GameTest.h"
#include "support/Process.h"
#include "support/StoreLock.h"

#include <fmt/ranges.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sstream>
#include <thread>

namespace Tolva::Tests {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The real executables, on a machine with no display and no sound card.
class Programs : public GameTest {
protected:
    // Settings from `more` come after the defaults, so a case can override one of them, as
    // SDL_VIDEODRIVER=dummy does for offscreen.
    std::vector<std::string> Variables(const std::vector<std::string>& more = {}) const {
        std::vector<std::string> variables{"DISPLAY",
                                           "WAYLAND_DISPLAY",
                                           "SDL_VIDEODRIVER=offscreen",
                                           "SDL_AUDIODRIVER=none",
                                           "XDG_RUNTIME_DIR=" + directory.Path().string(),
                                           "XDG_CONFIG_HOME=" + directory.Path().string(),
                                           "XDG_DATA_HOME=" + directory.Path().string()};
        variables.insert(variables.end(), more.begin(), more.end());
        return variables;
    }

    // Returns the path as text, ready to be an argument. Writing happens at the call, so files
    // named in a table exist before its first case runs.
    std::string FileWith(const std::string& name, std::string_view content) const {
        Engine::WriteFileAtomically(directory.Path() / name, content);
        return directory.Path() / name;
    }

    std::string DirectoryWith(const std::string& name, fs::perms mode) const {
        fs::create_directory(directory.Path() / name);
        // Sets the mode in a second step, because the mode of a new directory depends on the
        // process's umask.
        fs::permissions(directory.Path() / name, mode);
        return directory.Path() / name;
    }

    /// The game, installed again with one of its levels' files replaced, such as "default/tutorial.jsonl", and the rest
    /// of its assets shared.
    fs::path InstallWithLevels(const fs::path& file, std::string_view content) const {
        const fs::path install = directory.Path() / "install";
        const fs::path built = Process::Built("tolva");
        const fs::path assets = built.parent_path().parent_path() / "share" / "tolva";
        // Takes away the install of the case before. The shared assets are links, and remove_all
        // deletes links without following them.
        fs::remove_all(install);
        fs::create_directories(install / "bin");
        // The program is a real copy, since it is to find its assets beside itself: bin/tolva
        // belongs with share/tolva.
        fs::copy_file(built, install / "bin" / "tolva");
        // Fills a real directory with links to everything in another but one entry, which is left
        // free for a real one.
        const auto linkEach = [](const fs::path& from, const fs::path& to, const fs::path& except) {
            fs::create_directories(to);
            for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
                if (entry.path().filename() != except) {
                    // The canonical path is absolute, so the link holds wherever the install
                    // stands.
                    fs::create_symlink(fs::canonical(entry.path()), to / entry.path().filename());
                }
            }
        };
        // For default/tutorial.jsonl the three calls leave out levels, then default, then
        // tutorial.jsonl. So each folder on the way to the file is real, and the write at the end
        // makes a new file instead of touching the shared one.
        linkEach(assets, install / "share" / "tolva", "levels");
        const fs::path levels = install / "share" / "tolva" / "levels";
        linkEach(assets / "levels", levels, file.parent_path());
        linkEach(assets / "levels" / file.parent_path(), levels / file.parent_path(), file.filename());
        Engine::WriteFileAtomically(levels / file, content);
        return install / "bin" / "tolva";
    }
};

/// Everything under the directory, but for the directory itself, is its owner's alone.
void ExpectPrivate(const fs::path& data) {
    std::error_code gone; // The game may be replacing a file just now.
    for (const auto& entry : fs::recursive_directory_iterator(data, gone)) {
        // symlink_status looks at an entry itself, not at what a link leads to. An entry that has
        // vanished since it was listed is passed over.
        if (const fs::file_status status = entry.symlink_status(gone); !gone) {
            EXPECT_EQ(status.permissions(),
                      fs::is_directory(status) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write)
                << entry.path();
        }
    }
}

TEST_F(Programs, AnswerBadInputWithOneClearLineAndAFailure) {
    // A copy with no share folder beside it, for the case of missing assets.
    const fs::path stray = directory.Path() / "bin" / "tolva";
    fs::create_directory(stray.parent_path());
    fs::copy_file(Process::Built("tolva"), stray);

    // One run that must fail: its arguments, a part of the complaint expected, changes to the
    // environment and the program to start.
    struct Case {
        std::vector<std::string> arguments;
        std::string complaint;
        std::vector<std::string> variables{};
        fs::path program = Process::Built("tolva");
        /// Found once the window and the sound are open, and so after the line that says there is no sound card.
        bool isFoundLate = false;
    };
    // Text planted as a value in some of the settings must not turn up in the complaint, which may
    // name the key but not quote what it holds. In the safe area case 600 + 480 takes up all of
    // the 1080 rows, the smallest sum that leaves nothing.
    std::vector<Case> cases = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--size", "wide"}, "--size"},
        {{"--settings", "/no/such/file"}, "/no/such/file"},
        {{"--settings", FileWith("cut", R"({"backend": {"token": "hunter2)")}, "malformed"},
        {{"--settings", FileWith("unknown", R"({"device": {"colour": 1}})")}, R"("device.colour" is unknown)"},
        {{"--settings", FileWith("type", R"({"device": {"locale": ["hunter2"]}})")},
         R"("device.locale" must be a text)"},
        {{"--data-dir", FileWith("file", "") + "/data"}, "cannot write"},
        {{"--data-dir", ""}, "--data-dir"},
        // Values of the right type that would leave no game.
        {{"--settings", FileWith("edge", R"({"device": {"safe_area": {"left": -1000000}}})")},
         R"("device.safe_area.left" must be from 0)"},
        {{"--size", "540x1080", "--settings",
          FileWith("area", R"({"device": {"safe_area": {"top": 600, "bottom": 480}}})")},
         R"("device.safe_area" leaves nothing of a 540x1080 window)"},
        {{"--settings", FileWith("nul", R"({"device": {"locale": "en\u0000hunter2"}})")},
         R"("device.locale" must be a language tag)"},
        {{"--settings", FileWith("zone", R"({"device": {"time_zone": "../../../../etc/passwd"}})")},
         R"("device.time_zone" must name a zone)"},
        {{"--settings", FileWith("consent", R"({"consent": {"latency": 1e9}})")},
         R"("consent.latency" must be from 0 to 3600 seconds)"},
        {{"--settings", FileWith("analytics", R"({"analytics": {"latency": 1e9}})")},
         R"("analytics.latency" must be from 0)"},
        {{}, "no display", {"SDL_VIDEODRIVER"}},
        {{}, "OpenGL ES 3", {"SDL_VIDEODRIVER=dummy"}},
        {{}, "assets are missing", {}, stray},
        {{"--data-dir", DirectoryWith("open", fs::perms::all)}, "others can write to the directory"},
        {{"--data-dir", DirectoryWith("group", fs::perms::owner_all | fs::perms::group_all)}, "others can write"},
        {{"--data-dir", DirectoryWith("socket", fs::perms::owner_all)}, "socket/links.socket"},
    };
    // However long what they quote, the lines stay short.
    const std::string huge(5000, '9');
    cases.push_back({{"--notification", huge}, "--notification"});
    cases.push_back({{"--" + huge}, "--999"});
    cases.push_back({{"--settings", FileWith("long", R"({"device": {")" + huge + R"(": 1}})")}, R"("device.999)"});
    cases.push_back({{"--data-dir", FileWith("data", "") + "/" + huge}, "cannot"});
    // The data home lies below a plain file, so it cannot be made; the escape and the newline in
    // its name must not split the complaint into more lines.
    cases.push_back({{}, "cannot", {"XDG_DATA_HOME=" + FileWith("home", "") + "/\x1b\n" + huge}});
    // A directory now holds the name that the socket needs. This has to follow the table, which
    // creates the folder socket.
    fs::create_directory(directory.Path() / "socket" / "links.socket");
    // What stands under one of the game's names and is no plain file of its own is neither followed nor waited on.
    const fs::path outside = FileWith("outside", "kept");
    // Open permissions on the links' target would be tightened if the game followed a link to it,
    // and the end of the test looks for that.
    fs::permissions(outside, fs::perms::all);
    const auto dataWith = [&](const std::string& name, const std::function<void(const fs::path&)>& make) {
        // The number of cases so far names the folder, and as each call is followed by one
        // push_back, no two cases share a folder.
        const fs::path data = DirectoryWith(fmt::format("with-{}", cases.size()), fs::perms::owner_all);
        make(data / name);
        return std::vector<std::string>{"--data-dir", data};
    };
    for (const char* name : {"analytics.jsonl", "consent.jsonl", "notifications.jsonl", "bidding.jsonl", "prefs.db"}) {
        // Opening a pipe can block until the other end is opened too, so a game that did not look
        // first could hang here rather than answer.
        cases.push_back({dataWith(name, [](const fs::path& pipe) { mkfifo(pipe.c_str(), 0600); }),
                         fmt::format("{} is a pipe", name),
                         {},
                         Process::Built("tolva"),
                         true});
    }
    for (const char* name : {"prefs.db-wal", "prefs.db-shm", "attribution.jsonl"}) {
        cases.push_back({dataWith(name, [&](const fs::path& link) { fs::create_symlink(outside, link); }),
                         fmt::format("{} is a link", name),
                         {},
                         Process::Built("tolva"),
                         true});
    }
    // The game's folders: the tickets and the local services' own.
    for (const char* name : {"tickets", "com.harrowdell.tolva"}) {
        // The link leads to a directory that exists and could be used, so being a link is the sole
        // reason to refuse it.
        cases.push_back({dataWith(name, [&](const fs::path& link) { fs::create_symlink(directory.Path(), link); }),
                         fmt::format("{} is a link", name),
                         {},
                         Process::Built("tolva"),
                         true});
        cases.push_back({dataWith(name, [](const fs::path& pipe) { mkfifo(pipe.c_str(), 0600); }),
                         fmt::format("{} is a pipe", name),
                         {},
                         Process::Built("tolva"),
                         true});
    }
    // This link dangles: following it would create its target, whose absence is checked last.
    cases.push_back(
        {dataWith("prefs.db", [&](const fs::path& link) { fs::create_symlink(outside.string() + ".db", link); }),
         "prefs.db is a link",
         {},
         Process::Built("tolva"),
         true});
    // Giving a directory away needs privileges, so without them the case is left out and the
    // output says so.
    if (const std::string other = DirectoryWith("other", fs::perms::owner_all);
        chown(other.c_str(), 65534, 65534) == 0) {
        cases.push_back({{"--data-dir", other}, "belongs to another user"});
    } else {
        std::printf("[  SKIPPED ] a data directory of another user cannot be made here\n");
    }
    for (const Case& bad : cases) {
        const auto [status, lines] = Process(bad.program, bad.arguments, Variables(bad.variables)).Finish();
        EXPECT_EQ(status, 1) << bad.complaint;
        // Whatever the case, the line has the expected part, none of the planted text, and fewer
        // than 400 characters even where 5000 digits went in.
        const auto complaint =
            AllOf(HasSubstr(bad.complaint), Not(HasSubstr("hunter2")), testing::SizeIs(testing::Lt(400)));
        if (bad.isFoundLate) {
            EXPECT_THAT(lines, ElementsAre(HasSubstr("runs silent"), complaint));
        } else {
            EXPECT_THAT(lines, ElementsAre(complaint));
        }
    }
    EXPECT_EQ(Engine::ReadFile(outside), "kept");
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms::all);
    EXPECT_FALSE(fs::exists(outside.string() + ".db"));
}

TEST_F(Programs, EndWithOneClearLineAndAFailureAtALevelThatCannotBePlayed) {
    const fs::path levels = Process::Built("tolva").parent_path().parent_path() / "share" / "tolva" / "levels";
    const std::string tutorial = Engine::ReadFile(levels / "default" / "tutorial.jsonl");
    std::istringstream gentle(Engine::ReadFile(levels / "gentle" / "standard.jsonl"));
    std::string gentleLines; // The first two, which are fit to play.
    // Counts the newlines gathered so far, and stops reading after two lines or at the end of the
    // file.
    for (std::string line; std::ranges::count(gentleLines, '\n') < 2 && std::getline(gentle, line);) {
        gentleLines += line + "\n";
    }
    // Doubled braces are fmt's way to print one, so level("") gives {"Flasks": []}, a level
    // without columns.
    const auto level = [](const char* columns) { return fmt::format(R"({{"Flasks": [{}]}})", columns); };
    const std::string fourOf = R"({"segments": [{"colorId": 1, "size": 4}], "maxSegmentsCount": 4})";
    struct Case {
        const char* file;
        std::string content;
        int totalLevelIndex;
        const char* complaint;
        const char* levelConfigId = nullptr; // As remote configuration chooses it.
    } cases[] = {
        {"default/tutorial.jsonl", "{}\n" + tutorial, 0,
         "levels/default/tutorial.jsonl, line 1 cannot be played: it has no columns"},
        // Two full columns, each of two colours, and no extra column so early.
        {"default/tutorial.jsonl",
         level(R"({"segments": [{"colorId": 1, "size": 1}, {"colorId": 2, "size": 1}], "maxSegmentsCount": 2},)"
               R"({"segments": [{"colorId": 2, "size": 1}, {"colorId": 1, "size": 1}], "maxSegmentsCount": 2})") +
             "\n" + tutorial,
         0, "levels/default/tutorial.jsonl, line 1 cannot be played: it offers no move"},
        {"default/tutorial.jsonl", tutorial + level(""), 3,
         "levels/default/tutorial.jsonl, line 4 cannot be played: it has no columns"},
        {"default/standard.jsonl", level(R"({"segments": [{"colorId": 99, "size": 4}], "maxSegmentsCount": 4})"), 3,
         "levels/default/standard.jsonl, line 1 cannot be played: it has an unknown colour"},
        {"default/standard.jsonl",
         level(R"({"segments": [{"colorId": 1, "size": 4}], "maxSegmentsCount": 1000000000})"), 3,
         "levels/default/standard.jsonl, line 1 cannot be played: it has an impossible capacity"},
        {"default/standard.jsonl",
         level((fourOf + "," + R"({"segments": [{"colorId": 2, "size": 3}], "maxSegmentsCount": 4})").c_str()), 3,
         "levels/default/standard.jsonl, line 1 cannot be played: it has a colour that fills no column"},
        {"default/standard.jsonl", level((fourOf + R"(, {"segments": [], "maxSegmentsCount": 4})").c_str()), 3,
         "levels/default/standard.jsonl, line 1 cannot be played: it has nothing left to play"},
        {"default/standard.jsonl", R"({"Flasks": {}})", 3,
         "levels/default/standard.jsonl, line 1 cannot be played: A level holds"},
        {"default/standard.jsonl", level(fmt::format("{}", fmt::join(std::vector(100'000, fourOf), ",")).c_str()), 3,
         "levels/default/standard.jsonl, line 1 cannot be played: it is longer than any level"},
        {"default/standard.jsonl", "", 3, "levels/default/standard.jsonl has no levels"},
        {"default/standard.jsonl", "\n\n", 20, "levels/default/standard.jsonl has no levels"},
        {"gentle/standard.jsonl", gentleLines + level(""), 5,
         "levels/gentle/standard.jsonl, line 3 cannot be played: it has no columns", "gentle"},
        {"default/special_custom.jsonl", "", 9,
         "levels/default/special_custom.jsonl has no levels"}, // Offered at the tenth level.
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.complaint);
        const fs::path program = InstallWithLevels(damaged.file, damaged.content);
        // Each case begins with an empty data directory, so that the stored index is all the
        // progress there is. It must be private, or the game would refuse it.
        fs::remove_all(directory.Path() / "tolva");
        Engine::MakePrivateDirectory(directory.Path() / "tolva");
        // The store is a temporary, closed at the end of this statement and so before the game
        // opens the file.
        Engine::KeyValueStore(directory.Path() / "tolva" / "prefs.db")
            .SetInt(Core::PreferenceKeys::GAME_TOTAL_LEVEL_INDEX_KEY, damaged.totalLevelIndex);

        std::vector<std::string> arguments{"--size", "180x360"};
        if (damaged.levelConfigId != nullptr) {
            const std::string values =
                FileWith("remote.json", Engine::Json{{"level_config_id", damaged.levelConfigId}}.dump());
            arguments.insert(
                arguments.end(),
                {"--settings",
                 FileWith("settings.json", Engine::Json{{"remote_config", {{"url", "file://" + values}}}}.dump())});
        }

        const auto [status, lines] = Process(program, arguments, Variables()).Finish();

        EXPECT_EQ(status, 1);
        // The line must come from the level's own check and not from the report of an unhandled
        // error.
        EXPECT_THAT(lines, ElementsAre(HasSubstr("runs silent"),
                                       AllOf(HasSubstr(damaged.complaint), Not(HasSubstr("unhandled")))));
    }
}

TEST_F(Programs, RunSilentOnADamagedStoreTakeALinkAndANotificationFromLaterLaunchesAndQuitOnASignal) {
    // Open to others, as a directory made by hand may be: what the game makes there is private all the same.
    const fs::path data = DirectoryWith("tolva", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                     fs::perms::others_read | fs::perms::others_exec);
    // 4096 exclamation marks are no database, so the game gives up this store and says that it
    // starts afresh.
    FileWith("tolva/prefs.db", std::string(4096, '!'));
    // And what an older version left there open to others, as it made the files in such a directory.
    FileWith("tolva/analytics.jsonl", "");
    DirectoryWith("tolva/tickets", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    FileWith("tolva/tickets/ticket-1.json", "{}");
    // Sets the modes outright, since the files were just written with whatever mode the writer
    // gives.
    for (const char* file : {"prefs.db", "analytics.jsonl", "tickets/ticket-1.json"}) {
        fs::permissions(data / file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                         fs::perms::others_read);
    }
    Process running(Process::Built("tolva"), {"--size", "180x360"}, Variables());
    EXPECT_THAT(running.ReadLine().value(), HasSubstr("runs silent"));
    EXPECT_THAT(running.ReadLine().value(), HasSubstr("starts afresh"));

    // A later launch passes its argument to the running game and ends with success, even when the
    // running one then drops it.
    EXPECT_EQ(Process(Process::Built("tolva"), {"no link at all"}, Variables()).Finish().status, 0);
    EXPECT_THAT(running.ReadLine().value(), HasSubstr("dropped 1 message on " + (data / "links.socket").string()));
    EXPECT_EQ(Process(Process::Built("tolva"), {"--notification", "7"}, Variables()).Finish().status, 0);
    const Engine::Json opened{{"event", "opened"}, {"id", 7}};
    const auto hasOpened = [&] { return std::ranges::count(ReadLines("tolva/notifications.jsonl"), opened) == 1; };
    // The running game writes the line in its own time. The test asks up to 100 times, 100 ms
    // apart, and gives up after about ten seconds.
    for (int wait = 0; wait < 100 && !hasOpened(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(hasOpened());
    // Shows that the store is open with its write-ahead file beside it, so the check that follows
    // covers that too.
    EXPECT_TRUE(fs::exists(data / "prefs.db-wal"));
    ExpectPrivate(data);

    running.Signal(SIGTERM);
    const auto [status, lines] = running.Finish();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(lines, testing::IsEmpty());
    ExpectPrivate(data);
}

TEST_F(Programs, SayWhenAQuitCannotSaveTheProgressAndFail) {
    const fs::path store = directory.Path() / "tolva" / "prefs.db";
    Engine::MakePrivateDirectory(store.parent_path());
    Engine::KeyValueStore(store).SetInt("game_total_level_index", 4);
    {
        // Held over both runs and released before the store is read at the end.
        const StoreLock lock(store);
        {
            // The game quits on a signal, and tells of the failed commit as it happens.
            Process running(Process::Built("tolva"), {"--size", "180x360"}, Variables());
            EXPECT_THAT(running.ReadLine().value(), HasSubstr("runs silent"));
            EXPECT_THAT(running.ReadLine().value(), HasSubstr("progress cannot be saved just now: "));
            // Sent after the first failure has been reported, so the quit has just the final
            // complaint left to print.
            running.Signal(SIGTERM);
            const auto [status, lines] = running.Finish();
            EXPECT_EQ(status, 1);
            EXPECT_THAT(lines, ElementsAre(HasSubstr("the progress of this session could not be saved")));
        }
        {
            // The driver quits at the end of its input, and tells of the game's log after each line.
            Process driver(Process::Built("tolva-drive"), {"--data-dir", store.parent_path()}, Variables());
            driver.WriteLine("dismiss");
            const auto [status, lines] = driver.Finish();
            EXPECT_EQ(status, 1);
            EXPECT_THAT(lines, ElementsAre(R"({"ok":true})", HasSubstr("progress cannot be saved just now: "),
                                           HasSubstr("the progress of this session could not be saved")));
        }
    }
    EXPECT_EQ(Engine::KeyValueStore(store).GetInt("game_total_level_index"), 4);
}

TEST_F(Programs, TheDriverAnswersEachLineAndEndsAtOneThatItCannotCarryOut) {
    Process driver(Process::Built("tolva-drive"), {"--seed", "5"}, Variables());
    // The third line cannot be carried out. The driver names it and ends with status 1, so the
    // last state gets no answer: four lines in, three out.
    for (const char* line : {"settle", "state", "wait soon", "state"}) {
        driver.WriteLine(line);
    }

    const auto [status, lines] = driver.Finish();

    EXPECT_EQ(status, 1);
    EXPECT_THAT(lines,
                ElementsAre(R"({"ok":true})", HasSubstr(R"("position":1,"completed":false)"), HasSubstr("wait soon")));
}

} // namespace
} // namespace Tolva::Tests
