/*
 * Checks what happens when the name of one of the game's own files or folders is held by a link, a
 * pipe or a device, and which modes those files and folders end up with. The first two tests cross
 * each obstacle with each use, expect an error that names the path, and then look at a target
 * outside to see that nothing went through. The last one makes and checks real files and compares
 * modes. The expected modes depend on the umask, which the fixture sets and afterwards restores.
 */
#include "engine/storage/Files.h"
#include "support/TemporaryDirectory.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace Tolva::Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class OwnFiles : public testing::Test {
protected:
    // The usual mask, which the game leaves as it finds it.
    OwnFiles() : usualMask(umask(022)) { fs::create_directory(data); }
    ~OwnFiles() override { umask(usualMask); }

    // lstat looks at the name itself, so a link is not followed. Zero stands for an absent name.
    static mode_t ModeOf(const fs::path& path) {
        struct stat status {};
        return lstat(path.c_str(), &status) == 0 ? status.st_mode & ALLPERMS : 0;
    }

    // Declared ahead of the directory members, because members are initialised in this order and
    // the mask has to be 022 before anything is made: data then gets 0777 & ~022 = 0755.
    const mode_t usualMask;
    Tests::TemporaryDirectory directory;
    const fs::path data = directory.Path() / "data";
    const fs::path outside = directory.Path() / "outside";
};

TEST_F(OwnFiles, RefuseALinkAPipeOrADeviceUnderTheGamesNameAndTouchNothingThroughIt) {
    const fs::path file = data / "analytics.jsonl";
    struct Stand {
        const char* what;
        std::function<bool()> make;
    };
    // One link leads to an existing file and one to nowhere: the first shows whether something is
    // changed through a link, the second whether something is created through it.
    const Stand stands[] = {
        {"a link", [&] { return symlink(outside.c_str(), file.c_str()) == 0; }},
        {"a link", [&] { return symlink((directory.Path() / "nowhere").c_str(), file.c_str()) == 0; }},
        {"a pipe", [&] { return mkfifo(file.c_str(), 0600) == 0; }},
        {"a device", [&] { return mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
        {"a folder", [&] { return mkdir(file.c_str(), 0700) == 0; }},
    };
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"checked", [&] { CheckOwnFile(file); }},
        {"opened to append", [&] { OpenOwnFile(file, O_WRONLY | O_APPEND | O_CREAT); }},
        {"read", [&] { ReadOwnFile(file); }},
        {"replaced", [&] { WriteFileAtomically(file, "new"); }},
    };
    for (const auto& [what, make] : stands) {
        for (const auto& [use, run] : uses) {
            SCOPED_TRACE(fmt::format("{}, {}", what, use));
            fs::remove_all(file);
            WriteFileAtomically(outside, "kept");
            // 0400 + 0200 + 0004 = 0604, a mode that neither private creation (0600) nor the umask
            // (0644) gives, so a chmod or a replacement shows.
            fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
            // Making a device takes privileges, so that case is skipped for an ordinary user.
            if (!make()) {
                std::printf("[  SKIPPED ] %s cannot be made here\n", what);
                continue;
            }
            try {
                run();
                ADD_FAILURE() << "taken";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string() + " is " + what), Not(HasSubstr("\n"))));
            }
            EXPECT_EQ(ReadFile(outside), "kept");
            EXPECT_EQ(ModeOf(outside), 0604U);
            EXPECT_FALSE(fs::exists(directory.Path() / "nowhere"));
        }
    }
}

TEST_F(OwnFiles, RefuseALinkAPipeOrADeviceUnderAFoldersName) {
    const fs::path folder = data / "tickets";
    fs::create_directory(outside);
    // 0705 differs from the 0700 of a private folder, so a mode mended through the link would
    // show.
    fs::permissions(outside, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const std::pair<const char*, std::function<bool()>> stands[] = {
        {"a link", [&] { return symlink(outside.c_str(), folder.c_str()) == 0; }},
        {"a link", [&] { return symlink((directory.Path() / "nowhere").c_str(), folder.c_str()) == 0; }},
        {"a pipe", [&] { return mkfifo(folder.c_str(), 0600) == 0; }},
        {"a device", [&] { return mknod(folder.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    };
    for (const auto& [what, make] : stands) {
        for (const auto& [use, run] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
                 {"checked", [&] { CheckOwnFolder(folder); }},
                 {"made", [&] { MakeOwnFolder(folder); }},
             }) {
            SCOPED_TRACE(fmt::format("{}, {}", what, use));
            fs::remove(folder);
            if (!make()) {
                std::printf("[  SKIPPED ] %s cannot be made here\n", what);
                continue;
            }
            EXPECT_THAT(run, testing::ThrowsMessage<std::runtime_error>(HasSubstr(folder.string() + " is " + what)));
            EXPECT_EQ(ModeOf(outside), 0705U);
            EXPECT_FALSE(fs::exists(directory.Path() / "nowhere"));
        }
    }
}

TEST_F(OwnFiles, AreMadePrivateAndOnlyThoseOfTheGamesNamesAreMended) {
    // What the game makes, whatever the process's mask.
    OpenOwnFile(data / "made.jsonl", O_WRONLY | O_CREAT);
    WriteFileAtomically(data / "replaced.json", "{}");
    MakeOwnFolder(data / "folder");
    // Just the last folder is made private; the parent made on the way gets the umask's 0755.
    MakePrivateDirectory(directory.Path() / "above" / "data");
    EXPECT_EQ(ModeOf(data / "made.jsonl"), 0600U);
    EXPECT_EQ(ModeOf(data / "replaced.json"), 0600U);
    EXPECT_EQ(ModeOf(data / "folder"), 0700U);
    EXPECT_EQ(ModeOf(directory.Path() / "above" / "data"), 0700U);
    EXPECT_EQ(ModeOf(directory.Path() / "above"), 0755U) << "the player's own folder";

    // What an older version left open to others, as the game comes to it; and nothing else.
    for (const char* name : {"old.jsonl", "other.html", "theirs.jsonl"}) {
        WriteFileAtomically(data / name, "");
        // WriteFileAtomically makes files private, so the open mode 0644 has to be set by hand.
        fs::permissions(data / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                         fs::perms::others_read);
    }
    fs::create_directory(data / "tickets");
    fs::permissions(data / "tickets", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // Giving a file away needs root. Without it theirs.jsonl stays the tester's own, and its mode
    // is not looked at below.
    const bool isOtherUser = chown((data / "theirs.jsonl").c_str(), 65534, 65534) == 0;
    EXPECT_TRUE(CheckOwnFile(data / "old.jsonl"));
    EXPECT_TRUE(CheckOwnFolder(data / "tickets"));
    // A missing file is no error, just false.
    EXPECT_FALSE(CheckOwnFile(data / "none.jsonl"));
    CheckOwnFile(data / "theirs.jsonl");
    EXPECT_EQ(ModeOf(data / "old.jsonl"), 0600U);
    EXPECT_EQ(ModeOf(data / "tickets"), 0700U);
    // Not handed to CheckOwnFile, so its mode has to stay.
    EXPECT_EQ(ModeOf(data / "other.html"), 0644U);
    if (isOtherUser) {
        EXPECT_EQ(ModeOf(data / "theirs.jsonl"), 0644U) << "another user's";
    }
    EXPECT_EQ(ModeOf(data), 0755U) << "the data directory that the player made";
}

} // namespace
} // namespace Tolva::Engine
