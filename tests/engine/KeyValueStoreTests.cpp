/*
 * Exercises the key-value store on real files in a temporary directory, breaking the files or the
 * right to write them and then looking at what survived. A fault test writes through a store,
 * brings the fault about, flushes, looks at the value in memory, the log and the disk, then mends
 * the fault and flushes again. Reopening the file with a new store is the usual proof that a value
 * was saved. The file size limit belongs to the whole process, so it has to be put back before
 * later steps write or copy files.
 */
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"
#include "support/StoreLock.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <optional>

namespace Tolva::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Store : public Tests::EngineTest {
protected:
    /// What the file holds for the key while a store has it to itself, read from a copy.
    int StoredInt(std::string_view key) {
        // A second connection is opened on the copy, which leaves the open store undisturbed. New
        // commits may still be in the -wal file, so it is copied too. copy_file throws when either
        // file is absent, so call this while a store is open.
        const std::filesystem::path copy = directory.Path() / "copy";
        std::filesystem::remove_all(copy);
        std::filesystem::create_directory(copy);
        for (const char* suffix : {"", "-wal"}) {
            std::filesystem::copy_file(file.string() + suffix, copy / ("store.db" + std::string(suffix)));
        }
        return KeyValueStore(copy / "store.db").GetInt(key);
    }

    const std::filesystem::path file = directory.Path() / "store.db";
};

/// Has this thread obey the modes of files as a player's game does, also when the tests run as root.
class AsAPlayer {
public:
    // Only the effective set is lowered. The permitted set stays, which is what lets the
    // destructor raise the effective one again.
    AsAPlayer() {
        syscall(SYS_capget, &header, kept.data());
        auto lessened = kept;
        lessened[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH | 1U << CAP_FOWNER);
        syscall(SYS_capset, &header, lessened.data());
    }
    AsAPlayer(const AsAPlayer&) = delete;
    AsAPlayer& operator=(const AsAPlayer&) = delete;
    ~AsAPlayer() { syscall(SYS_capset, &header, kept.data()); }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> kept{};
};

/// Sets or clears the flag that keeps even root from changing a file. False where that cannot be done.
bool SetImmutable(const std::filesystem::path& path, bool isImmutable) {
    const FileDescriptor opened(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    int flags = 0;
    if (!opened || ioctl(opened.Get(), FS_IOC_GETFLAGS, &flags) != 0) {
        return false;
    }
    // Starts from the flags just read, as the call replaces the whole set and would otherwise drop
    // those the file already had.
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ioctl(opened.Get(), FS_IOC_SETFLAGS, &flags) == 0;
}

TEST_F(Store, KeepsEachValueWithItsType) {
    {
        KeyValueStore store(file);
        store.SetInt("whole", -7);
        store.SetFloat("real", 0.1f);
        // The escape ends after three octal digits, so the value is '4', a zero byte and '2'. The
        // length 3 is given because a plain C string would end at the zero byte.
        store.SetString("'); DROP TABLE prefs; --", std::string("4\0002", 3));
        store.SetInt("gone", 1);
        store.Flush();
        // No Flush follows, so the deletion reaches the file only if closing the store saves it.
        store.DeleteKey("gone");
    }
    const KeyValueStore store(file);

    EXPECT_EQ(store.GetInt("whole"), -7);
    EXPECT_EQ(store.GetFloat("real"), 0.1f);
    EXPECT_EQ(store.GetString("'); DROP TABLE prefs; --"), std::string("4\0002", 3));
    EXPECT_EQ(store.GetString("whole", "default"), "default");
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(Store, HoldsEveryFlushedWriteAndNoHalfOfABatchAfterAKill) {
    const auto writeAndDie = [&] {
        KeyValueStore store(file);
        for (int i = 1; i <= 50; ++i) {
            store.SetInt("count", i);
            store.Flush();
        }
        // While the batch is open the 0 must not be committed, not even by Flush. SIGKILL runs no
        // destructor, so the process cannot finish or undo the batch, and the next store has to
        // find the last value flushed before it, 50.
        const KeyValueStore::Batch batch(store);
        store.SetInt("count", 0);
        store.Flush();
        raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 50);
}

TEST_F(Store, MovesADamagedFileAsideAndSaysSo) {
    // The first file kept takes the plain name and later ones count on from 2. The last two
    // contents are the beginning of SQLite's own header, so even a start that looks right counts
    // as damage when the rest is absent.
    const std::pair<const char*, std::string> cases[] = {
        {"store.db.damaged", std::string(5000, '?')}, {"store.db.damaged-2", "S"}, {"store.db.damaged-3", "SQLite"}};
    for (const auto& [keptAs, rubbish] : cases) {
        WriteFileAtomically(file, rubbish);

        EXPECT_FALSE(KeyValueStore(file).HasKey("count"));

        EXPECT_EQ(ReadFile(directory.Path() / keptAs), rubbish);
        EXPECT_THAT(TakeLog(Severity::Warning), ElementsAre(HasSubstr(keptAs)));
    }

    // An empty file has nothing to keep: it is what a new store looks like until its first commit.
    WriteFileAtomically(file, "");
    KeyValueStore(file).SetInt("count", 1);
    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 1);
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "store.db.damaged-4"));
}

TEST_F(Store, SavesAgainAfterDamageThatStopsOnlyWriting) {
    static constexpr std::size_t WRITE_VERSION_OFFSET = 18;
    KeyValueStore(file).SetInt("count", 1);
    std::string bytes = ReadFile(file);
    // SQLite opens a file whose write version it does not know for reading alone, so the store can
    // read its value here but cannot write it in place.
    bytes.at(WRITE_VERSION_OFFSET) = 99;
    WriteFileAtomically(file, bytes);

    KeyValueStore(file).SetInt("count", 2);

    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 2);
}

TEST_F(Store, ReportsAFullDiskKeepsTheLastGoodFileAndCatchesUpLater) {
    KeyValueStore store(file);
    store.SetInt("count", 1);
    store.Flush();

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers just the soft limit; the hard one stays, so that the soft one may be raised again
    // without privileges. With SIGXFSZ ignored, a write beyond the limit fails with an error where
    // it would otherwise end the process.
    const rlimit noRoom{1, limit.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
    store.SetInt("count", 2);
    store.Flush();
    // Has to come before StoredInt, whose copies would run into the limit as well.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(TakeLog(Severity::Error), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(store.GetInt("count"), 2);
    EXPECT_EQ(StoredInt("count"), 1);
    // Nothing is set in between: this Flush saves the 2 that the failed one left waiting.
    store.Flush();
    EXPECT_EQ(StoredInt("count"), 2);
}

TEST_F(Store, OpensWhatItHoldsOnAFullDiskAndSavesOnceThereIsRoom) {
    {
        KeyValueStore store(file);
        store.SetInt("count", 1);
    }
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit noRoom{1, limit.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
    std::optional<KeyValueStore> store;
    EXPECT_NO_THROW(store.emplace(file));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("count"), 1);
    store->SetInt("count", 2);
    store->Flush();
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(TakeLog(Severity::Error), ElementsAre(HasSubstr("cannot be saved")));
    store->Flush();
    store.reset();
    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 2);
}

TEST_F(Store, SaysWhileItCannotSaveAndSavesOnceItCan) {
    std::optional<Tests::StoreLock> lock;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
    struct Case {
        const char* fault;
        /// False when this machine cannot bring the fault about.
        std::function<bool()> make;
        std::function<void()> mend;
    };
    const Case cases[] = {
        {"read-only", [&] { return chmod(file.c_str(), 0400) == 0; }, [&] { chmod(file.c_str(), 0600); }},
        {"another user's", [&] { return chown(file.c_str(), 65534, 65534) == 0 && chmod(file.c_str(), 0644) == 0; },
         [&] {
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 chown((file.string() + suffix).c_str(), getuid(), getgid());
             }
         }},
        {"immutable", [&] { return SetImmutable(file, true); }, [&] { SetImmutable(file, false); }},
        {"with an immutable journal",
         [&] {
             WriteFileAtomically(file.string() + "-wal", "");
             return SetImmutable(file.string() + "-wal", true);
         },
         [&] { SetImmutable(file.string() + "-wal", false); }},
        {"locked by another program",
         [&] {
             lock.emplace(file);
             return true;
         },
         [&] { lock.reset(); }},
        {"over the file size limit",
         [&] {
             const rlimit noRoom{1, limit.rlim_max};
             return setrlimit(RLIMIT_FSIZE, &noRoom) == 0;
         },
         [&] { setrlimit(RLIMIT_FSIZE, &limit); }},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.fault);
        std::filesystem::remove(file);
        KeyValueStore(file).SetInt("count", 1);
        if (!fault.make()) {
            std::printf("[  SKIPPED ] a store %s cannot be made here\n", fault.fault);
            // A fault of two steps may have been half made, such as chown done and chmod refused,
            // so it is mended here as well.
            fault.mend();
            continue;
        }
        {
            const AsAPlayer player;
            KeyValueStore store(file);
            store.SetInt("count", 2);
            store.Flush();
            store.SetInt("count", 3);
            store.Flush();
            EXPECT_TRUE(store.Failure());
            EXPECT_EQ(store.GetInt("count"), 3);
            // Two flushes have failed by now, yet a single error is expected: the log tells of the
            // trouble once and not at each attempt.
            EXPECT_THAT(TakeLog(Severity::Error), ElementsAre(HasSubstr("cannot be saved")));

            // Works with the lessened rights: changing the owner or the immutable flag needs
            // capabilities that AsAPlayer leaves alone, and chmod is done by the file's owner.
            fault.mend();
            store.Flush();
            // The text after << is evaluated only when the expectation fails, and then Failure
            // holds a value to dereference.
            EXPECT_FALSE(store.Failure()) << *store.Failure();
        }
        EXPECT_EQ(KeyValueStore(file).GetInt("count"), 3);
    }
}

TEST_F(Store, NamesItsFileWhenItCannotStartAndWritesThroughNoLink) {
    const std::filesystem::path outside = directory.Path() / "outside";
    struct Case {
        const char* complaint;
        std::function<void()> make;
        std::filesystem::path opened = std::filesystem::path();
    };
    const Case cases[] = {
        {"store.db-wal is a link", [&] { std::filesystem::create_symlink(outside, file.string() + "-wal"); }},
        {"store.db-shm is a link", [&] { std::filesystem::create_symlink(outside, file.string() + "-shm"); }},
        {"store.db is a link", [&] { std::filesystem::create_symlink(directory.Path() / "made.db", file); }},
        {"store.db is a pipe", [&] { mkfifo(file.c_str(), 0600); }},
        {"store.db-wal is a pipe", [&] { mkfifo((file.string() + "-wal").c_str(), 0600); }},
        // SQLite opens the rollback journal as it makes a new store, and as it opens any store to see whether the
        // last commit was cut short.
        {"store.db-journal is a link", [&] { std::filesystem::create_symlink(outside, file.string() + "-journal"); }},
        {"store.db-journal is a pipe", [&] { mkfifo((file.string() + "-journal").c_str(), 0600); }},
        {"none/store.db: No such file", [] {}, directory.Path() / "none" / "store.db"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.complaint);
        // remove takes away a link itself and not what it points to, so each case starts with the
        // four names free and the outside file untouched.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::filesystem::remove(file.string() + suffix);
        }
        WriteFileAtomically(outside, "kept");
        // Mode 0777 and a known text give away either kind of change through a link: of the mode
        // or of the content.
        std::filesystem::permissions(outside, std::filesystem::perms::all);
        bad.make();

        EXPECT_THAT([&] { KeyValueStore(bad.opened.empty() ? file : bad.opened); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(bad.complaint)));

        EXPECT_EQ(std::filesystem::status(outside).permissions(), std::filesystem::perms::all);
        EXPECT_EQ(ReadFile(outside), "kept");
        EXPECT_FALSE(std::filesystem::exists(directory.Path() / "made.db"));
    }
}

TEST_F(Store, ThatCannotBeMadeNamesItsFileAndIsNotTakenForADamagedOne) {
    // As on a full disk: the new file is there, but nothing can be written to it.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit noRoom{1, limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &noRoom), 0);
    // The braces matter: KeyValueStore(file); with parentheses would declare a variable called
    // file instead of opening the store.
    EXPECT_THAT([&] { KeyValueStore{file}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(file.string() + ": disk I/O error")));
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST_F(Store, CannotBeKilledThroughAnImmutableFileBesideIt) {
    const std::string shared = file.string() + "-shm";
    WriteFileAtomically(shared, "");
    if (!SetImmutable(shared, true)) {
        GTEST_SKIP() << "files cannot be made immutable on this file system";
    }
    SetImmutable(shared, false);
    std::filesystem::remove(shared);
    const auto saveAround = [&] {
        KeyValueStore store(file);
        store.SetInt("count", 1);
        store.Flush();
        // What an older version may have left, made immutable while the game runs.
        if (!std::filesystem::exists(shared)) {
            WriteFileAtomically(shared, std::string(32768, '\0'));
        }
        SetImmutable(shared, true);
        store.SetInt("count", 2);
        store.Flush();
        SetImmutable(shared, false);
        // std::exit does not destroy the local store, so a saved 2 must come from the Flush above
        // and not from closing. The exit code carries the store's state to the parent.
        std::exit(store.Failure() ? 2 : 0);
    };
    EXPECT_EXIT(saveAround(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(KeyValueStore(file).GetInt("count"), 2);
}

TEST_F(Store, IsTriedAgainOnTheHostsBeatHoweverLongItsFramesAre) {
    int beats = 0;
    for (const double frameSeconds : {0.5, 1.0 / 240.0}) {
        SCOPED_TRACE(frameSeconds);
        const std::filesystem::path store = directory.Path() / "prefs.db";
        host.reset();
        // The lock is taken while no host has the store open, so the relaunched host meets it from
        // the start.
        std::optional<Tests::StoreLock> lock(store);
        Relaunch();
        const Subscription counting = host->lifecycle.Heartbeat().Subscribe([&] { ++beats; });
        host->store.SetInt("count", host->store.GetInt("count") + 1);
        host->store.Flush();
        ASSERT_TRUE(host->store.Failure());
        EXPECT_THAT(TakeLog(Severity::Error), ElementsAre(HasSubstr("cannot be saved")));
        const auto runFrame = [&] {
            machine.time.Advance(frameSeconds);
            host->RunFrame();
        };
        // Runs up to a beat with the lock still held, so that the lock is released just after one
        // and a whole interval lies ahead.
        for (const int before = beats; beats == before;) {
            runFrame();
        }
        lock.reset();
        const int after = beats;
        // With after = 1, each frame must leave the failure standing while beats is 1, and the
        // frame that makes beats 2 must clear it. Should the store not recover, the loop still
        // ends once beats is 3.
        while (host->store.Failure() && beats <= after + 1) {
            runFrame();
            EXPECT_EQ(host->store.Failure().has_value(), beats == after) << "the save comes with the next beat";
        }
        EXPECT_FALSE(host->store.Failure());
    }
}

} // namespace
} // namespace Tolva::Engine
