#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GameTest.h"
#include "support/Process.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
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

    std::string FileWith(const std::string& name, std::string_view content) const {
        Engine::WriteFileAtomically(directory.Path() / name, content);
        return directory.Path() / name;
    }

    std::string DirectoryWith(const std::string& name, fs::perms mode) const {
        fs::create_directory(directory.Path() / name);
        fs::permissions(directory.Path() / name, mode);
        return directory.Path() / name;
    }
};

/// Everything under the directory, but for the directory itself, is its owner's alone.
void ExpectPrivate(const fs::path& data) {
    std::error_code gone; // The game may be replacing a file just now.
    for (const auto& entry : fs::recursive_directory_iterator(data, gone)) {
        if (const fs::file_status status = entry.symlink_status(gone); !gone) {
            EXPECT_EQ(status.permissions(),
                      fs::is_directory(status) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write)
                << entry.path();
        }
    }
}

TEST_F(Programs, AnswerBadInputWithOneClearLineAndAFailure) {
    const fs::path stray = directory.Path() / "bin" / "tolva";
    fs::create_directory(stray.parent_path());
    fs::copy_file(Process::Built("tolva"), stray);

    struct Case {
        std::vector<std::string> arguments;
        const char* complaint;
        std::vector<std::string> variables{};
        fs::path program = Process::Built("tolva");
    };
    std::vector<Case> cases = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--size", "wide"}, "--size"},
        {{"--settings", "/no/such/file"}, "/no/such/file"},
        {{"--settings", FileWith("cut", R"({"backend": {"token": "hunter2)")}, "malformed"},
        {{"--settings", FileWith("unknown", R"({"device": {"colour": 1}})")}, R"("device.colour" is unknown)"},
        {{"--settings", FileWith("type", R"({"device": {"locale": ["hunter2"]}})")},
         R"("device.locale" must be a text)"},
        {{"--data-dir", FileWith("file", "") + "/data"}, "cannot write"},
        {{}, "no display", {"SDL_VIDEODRIVER"}},
        {{}, "OpenGL ES 3", {"SDL_VIDEODRIVER=dummy"}},
        {{}, "assets are missing", {}, stray},
        {{"--data-dir", DirectoryWith("open", fs::perms::all)}, "others can write to the directory"},
        {{"--data-dir", DirectoryWith("group", fs::perms::owner_all | fs::perms::group_all)}, "others can write"},
        {{"--data-dir", DirectoryWith("socket", fs::perms::owner_all)}, "socket/links.socket"},
    };
    fs::create_directory(directory.Path() / "socket" / "links.socket");
    if (const std::string other = DirectoryWith("other", fs::perms::owner_all);
        chown(other.c_str(), 65534, 65534) == 0) {
        cases.push_back({{"--data-dir", other}, "belongs to another user"});
    } else {
        std::printf("[  SKIPPED ] a data directory of another user cannot be made here\n");
    }
    for (const Case& bad : cases) {
        const auto [status, lines] = Process(bad.program, bad.arguments, Variables(bad.variables)).Finish();
        EXPECT_EQ(status, 1) << bad.complaint;
        EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr(bad.complaint), Not(HasSubstr("hunter2")))));
    }
}

TEST_F(Programs, RunSilentOnADamagedStoreTakeALinkAndANotificationFromLaterLaunchesAndQuitOnASignal) {
    // Open to others, as a directory made by hand may be: what the game makes there is private all the same.
    const fs::path data = DirectoryWith("tolva", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                     fs::perms::others_read | fs::perms::others_exec);
    FileWith("tolva/prefs.db", std::string(4096, '!'));
    fs::permissions(data / "prefs.db",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    Process running(Process::Built("tolva"), {"--size", "180x360"}, Variables());
    EXPECT_THAT(running.ReadLine().value(), HasSubstr("runs silent"));
    EXPECT_THAT(running.ReadLine().value(), HasSubstr("starts afresh"));

    EXPECT_EQ(Process(Process::Built("tolva"), {"no link at all"}, Variables()).Finish().status, 0);
    EXPECT_THAT(running.ReadLine().value(), HasSubstr("dropped 1 message on " + (data / "links.socket").string()));
    EXPECT_EQ(Process(Process::Built("tolva"), {"--notification", "7"}, Variables()).Finish().status, 0);
    const Engine::Json opened{{"event", "opened"}, {"id", 7}};
    const auto hasOpened = [&] { return std::ranges::count(ReadLines("tolva/notifications.jsonl"), opened) == 1; };
    for (int wait = 0; wait < 100 && !hasOpened(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(hasOpened());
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
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Process running(Process::Built("tolva"), {"--size", "180x360"}, Variables());
    EXPECT_THAT(running.ReadLine().value(), HasSubstr("runs silent"));
    EXPECT_THAT(running.ReadLine().value(), HasSubstr("progress cannot be saved just now: "));
    running.Signal(SIGTERM);
    const auto [status, lines] = running.Finish();
    sqlite3_close(other);

    EXPECT_EQ(status, 1);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("the progress of this session could not be saved")));
    EXPECT_EQ(Engine::KeyValueStore(store).GetInt("game_total_level_index"), 4);
}

TEST_F(Programs, TheDriverAnswersEachLineAndEndsAtOneThatItCannotCarryOut) {
    Process driver(Process::Built("tolva-drive"), {"--seed", "5"}, Variables());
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
