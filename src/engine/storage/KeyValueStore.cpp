#include "engine/storage/KeyValueStore.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Tolva::Engine {

namespace {

namespace fs = std::filesystem;

/// The file is not a store that we could have written, as opposed to one that we cannot reach just now.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

std::string TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return {text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))};
}

/// The least that SQLite writes to a file that holds anything: one page of the smallest size.
constexpr std::uintmax_t SMALLEST_STORE = 512;

/// What a commit may wait for another program that holds the file, as long as none has failed.
constexpr int PATIENT_MILLISECONDS = 250;

/// A file too short to be a store is damaged, and kept, but for an empty one: that holds nothing, and is what SQLite
/// leaves of a new store until the first commit has gone through its journal.
void CheckLength(const fs::path& file) {
    std::error_code error;
    if (const auto length = fs::file_size(file, error); !error && length > 0 && length < SMALLEST_STORE) {
        throw DamagedFile(fmt::format("it is {} byte{} long", length, length == 1 ? "" : "s"));
    }
}

/// Beside the write-ahead log and an older version's shared memory, the rollback journal: SQLite opens it as it makes a
/// new store, and as it opens any store to see whether a commit was cut short.
constexpr const char* JOURNALS[] = {"-wal", "-shm", "-journal"};

/// A journal takes the store's mode as it is made. One made while the store could only be read could not be written
/// once the store can, so it follows the store's mode again.
void KeepJournalsAtTheModeOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || status.st_uid != geteuid()) {
        return;
    }
    const mode_t mode = status.st_mode & ALLPERMS;
    for (const char* suffix : JOURNALS) {
        const std::string path = file.string() + suffix;
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            (status.st_mode & ALLPERMS) != mode) {
            fchmodat(AT_FDCWD, path.c_str(), mode, AT_SYMLINK_NOFOLLOW);
        }
    }
}

/// Renames the file and its journals to the first free name, and returns that.
fs::path MoveAside(const fs::path& file) {
    std::string target = file.string() + ".damaged";
    for (int number = 2; fs::exists(target); ++number) {
        target = fmt::format("{}.damaged-{}", file.string(), number);
    }
    const auto move = [&](const char* suffix) {
        if (fs::exists(file.string() + suffix)) {
            fs::rename(file.string() + suffix, target + suffix);
        }
    };
    for (const char* suffix : JOURNALS) {
        move(suffix);
    }
    move("");
    return target;
}

/// Has the system write a file through to the disk, on another thread: a busy disk takes several frames over that.
class DiskSync {
public:
    explicit DiskSync(fs::path file) : file(std::move(file)) {}

    void Start() {
        if (!isQueued.exchange(true)) {
            worker.Run([this] {
                isQueued = false;
                // Whatever is put there meanwhile, it is neither followed nor waited for.
                const FileDescriptor opened(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
                if (opened && fdatasync(opened.Get()) != 0) {
                    ErrorLog::Error(fmt::format("{} cannot be written to the disk just now", file.string()));
                }
            });
        }
    }

    void Wait() { worker.WaitUntilIdle(); }

private:
    fs::path file;
    std::atomic<bool> isQueued = false;
    WorkerPool worker; // Last, so that it finishes before the rest goes.
};

} // namespace

class KeyValueStore::Database {
public:
    explicit Database(const fs::path& file) : journalSync(file.string() + "-wal"), file(file) {
        if (!CheckOwnFile(file)) {
            OpenOwnFile(file, O_WRONLY | O_CREAT | O_EXCL);
        }
        for (const char* suffix : JOURNALS) {
            CheckOwnFile(file.string() + suffix);
        }
        CheckLength(file);
        try {
            Connect(Sharing::Exclusive);
        } catch (const DamagedFile&) {
            throw;
        } catch (const std::runtime_error& error) {
            // A new store holds nothing to read, and the error says why it cannot be made: a full disk, say.
            if (std::error_code unknown; fs::file_size(file, unknown) == 0 && !unknown) {
                throw;
            }
            // Another program has the file open, say. What it holds is read all the same, through a connection that
            // only reads; a later one that has the file to itself saves.
            Connect(Sharing::ReadOnly);
            unwritable = error.what();
        }
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        if (Step(check) && TextAt(check, 0) != "ok") {
            throw DamagedFile("it fails the integrity check");
        }
        // Such a file reads well, and would never take another write.
        if (!unwritable && sqlite3_db_readonly(connection.get(), "main") == 1 &&
            faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) {
            throw DamagedFile("its header forbids writing");
        }
    }

    /// Milliseconds that a commit waits for another program to let go of the file.
    void SetPatience(int milliseconds) { sqlite3_busy_timeout(connection.get(), milliseconds); }

    std::map<std::string, Value, std::less<>> ReadAll() {
        std::map<std::string, Value, std::less<>> rows;
        for (const Statement row = Prepare("SELECT key, value FROM prefs"); Step(row);) {
            rows[TextAt(row, 0)] = ValueOf(row);
        }
        return rows;
    }

    /// Without a value, deletes the key.
    void Write(const std::string& key, const Value* value) {
        const Statement statement = Prepare(value != nullptr ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                                             : "DELETE FROM prefs WHERE key = ?");
        Check(sqlite3_bind_text64(statement.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
        if (const auto* whole = std::get_if<int>(value)) {
            Check(sqlite3_bind_int(statement.get(), 2, *whole));
        } else if (const auto* real = std::get_if<float>(value)) {
            Check(sqlite3_bind_double(statement.get(), 2, *real));
        } else if (const auto* text = std::get_if<std::string>(value)) {
            Check(sqlite3_bind_text64(statement.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        Step(statement);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    /// Throws where this connection cannot write.
    void BeginWriting() {
        if (unwritable) {
            throw std::runtime_error(*unwritable);
        }
        Execute("BEGIN IMMEDIATE");
    }

    /// It is no error when SQLite has already rolled back by itself.
    void RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    DiskSync journalSync;

private:
    static Value ValueOf(const Statement& row) {
        switch (sqlite3_column_type(row.get(), 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 whole = sqlite3_column_int64(row.get(), 1);
            return std::in_range<int>(whole) ? Value(static_cast<int>(whole)) : Value();
        }
        case SQLITE_FLOAT: {
            const double real = sqlite3_column_double(row.get(), 1);
            return std::abs(real) <= std::numeric_limits<float>::max() ? Value(static_cast<float>(real)) : Value();
        }
        case SQLITE_TEXT:
            return TextAt(row, 1);
        default:
            return {};
        }
    }

    enum class Sharing { Exclusive, ReadOnly };

    void Connect(Sharing sharing) {
        // Holding the file to itself, the connection keeps the index of its journal in its own memory, where a file
        // mapped in memory could end the game with a signal as soon as it can no longer be written.
        const int flags =
            SQLITE_OPEN_NOFOLLOW |
            (sharing == Sharing::Exclusive ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY);
        // SQLite refuses a link anywhere on the path, and the data directory may be one.
        std::error_code unresolved;
        fs::path resolved = fs::canonical(file.parent_path(), unresolved) / file.filename();
        if (unresolved) {
            resolved = file;
        }
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(resolved.c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        Check(status);
        KeepJournalsAtTheModeOf(file);
        SetPatience(PATIENT_MILLISECONDS);
        if (sharing == Sharing::ReadOnly) {
            return;
        }
        // A commit survives a kill at once, and a power cut once `journalSync` has run. Neither can damage the file.
        Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL;"
                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    bool Step(const Statement& statement) {
        const int status = sqlite3_step(statement.get());
        Check(status);
        return status == SQLITE_ROW;
    }

    void Check(int status) const {
        // Our statements are fixed, so a plain error means that the table is not ours.
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
            throw DamagedFile(sqlite3_errmsg(connection.get()));
        }
        if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection.get())));
        }
    }

    fs::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
    /// Why this connection only reads: the file could not be had to itself as it was opened.
    std::optional<std::string> unwritable;
};

KeyValueStore::Batch::~Batch() {
    if (--store.batches == 0 && std::exchange(store.isFlushHeldBack, false)) {
        store.Save(Attempt::EndOfBatch);
    }
}

KeyValueStore::KeyValueStore(const fs::path& file) : file(file) {
    try {
        Open(file);
    } catch (const DamagedFile& damage) {
        database.reset();
        ErrorLog::Warning(fmt::format("{} is damaged ({}); it is kept as {}, and the game starts afresh", file.string(),
                                      damage.what(), MoveAside(file).filename().string()));
        Open(file);
    }
}

std::unique_ptr<KeyValueStore> KeyValueStore::CopyOf(const fs::path& file) {
    std::string folder = (fs::temp_directory_path() / "tolva-store-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot copy " + file.string());
    }
    const fs::path copy = fs::path(folder) / file.filename();
    try {
        for (const char* suffix : {"", "-wal"}) {
            if (fs::exists(file.string() + suffix)) {
                fs::copy_file(file.string() + suffix, copy.string() + suffix);
            }
        }
        auto store = std::make_unique<KeyValueStore>(copy);
        fs::remove_all(folder); // The store keeps what it has open.
        return store;
    } catch (...) {
        fs::remove_all(folder);
        throw;
    }
}

KeyValueStore::~KeyValueStore() {
    Flush();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) {
        unsaved.insert(found->first);
        values.erase(found);
    }
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : std::exchange(values, {})) {
        unsaved.insert(key);
    }
}

void KeyValueStore::Flush() {
    if (batches > 0) {
        isFlushHeldBack = true;
    } else {
        Save(Attempt::Now);
    }
}

void KeyValueStore::Retry() {
    if (failure && batches == 0) {
        Save(Attempt::Retry);
    }
}

void KeyValueStore::Save(Attempt attempt) {
    // A frame neither waits for a store that cannot be written nor tries it at every end: Retry does, now and then.
    const bool isRetry = failure.has_value();
    if (isRetry && attempt == Attempt::EndOfBatch) {
        return;
    }
    try {
        if (!unsaved.empty()) {
            if (isRetry) {
                // What stopped the last commit may have gone: the file or its journal may have become writable, or
                // another program may have let go of it. A new connection sees that only once the old one has let go.
                database.reset();
                database = std::make_unique<Database>(file);
            }
            database->SetPatience(attempt == Attempt::Retry ? 0 : PATIENT_MILLISECONDS);
            Commit();
        }
        failure.reset();
        if (attempt == Attempt::Now && database) { // A frame must not wait for the disk.
            database->journalSync.Wait();
        }
    } catch (const std::runtime_error& error) {
        if (database) {
            database->RollBack();
        }
        if (!failure) {
            ErrorLog::Error(fmt::format("progress cannot be saved just now: {}", error.what()));
        }
        failure = error.what();
    }
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    if (isNew || entry->second != value) {
        entry->second = std::move(value);
        unsaved.insert(entry->first);
    }
}

void KeyValueStore::Open(const fs::path& file) {
    database = std::make_unique<Database>(file);
    values = database->ReadAll();
}

void KeyValueStore::Commit() {
    database->BeginWriting();
    for (const std::string& key : unsaved) {
        const auto found = values.find(key);
        database->Write(key, found != values.end() ? &found->second : nullptr);
    }
    database->Execute("COMMIT");
    database->journalSync.Start();
    unsaved.clear();
}

} // namespace Tolva::Engine
