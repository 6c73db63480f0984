#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Tolva::Engine {

/// The preferences store: an int, a float or a text under each key, in one SQLite file. Main thread only.
///
/// Reads come from memory, and a key read as another type than it holds gives the default. Writes reach the disk at
/// the next Flush, all in one commit. A commit that fails leaves the file as it was, and goes to the error log when it
/// is the first to fail since one succeeded. Its writes stay in memory and are tried again at each later Flush outside
/// a Batch, and at each Retry; a file that could be opened only for reading is opened again for that.
///
/// The store holds its file to itself while it is open: another program can neither read nor write it meanwhile. One
/// that has the file as the store opens it lets the store read it, and the store saves once that program lets go.
class KeyValueStore {
public:
    /// Puts off every Flush until it ends, so that the writes made meanwhile are stored all together or not at all.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(KeyValueStore& store) : store(store) { ++store.batches; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        KeyValueStore& store;
    };

    /// A damaged file is moved aside, with a warning in the error log, and the store starts empty.
    /// Throws std::runtime_error when the file cannot be opened for any other reason.
    explicit KeyValueStore(const std::filesystem::path& file);
    /// A store over a copy of the file and its journal as they stand on the disk: what the next launch would read if
    /// the game were killed now, although a store has the file to itself. For checks between frames; what is written
    /// to it goes nowhere.
    static std::unique_ptr<KeyValueStore> CopyOf(const std::filesystem::path& file);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    /// Whether the key holds a value of that type, which its Get reads back rather than the default.
    bool HoldsInt(std::string_view key) const { return Find<int>(key) != nullptr; }
    bool HoldsString(std::string_view key) const { return Find<std::string>(key) != nullptr; }
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// When this returns outside a Batch and Failure() is empty, the writes so far survive a kill or a power cut.
    /// While commits fail, the end of a Batch keeps the writes in memory, so that no frame waits for the disk.
    void Flush();
    /// While commits fail, tries again at once, without waiting for another program that holds the file. The host
    /// calls it about once a second.
    void Retry();
    /// Why the last commit failed; nothing once one has succeeded.
    const std::optional<std::string>& Failure() const { return failure; }

private:
    /// Empty for what another program may have stored: a null, a blob or a number too large.
    using Value = std::variant<std::monostate, int, float, std::string>;
    class Database;

    template <typename T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
    }
    void Set(std::string_view key, Value value);
    enum class Attempt { Now, EndOfBatch, Retry };

    void Open(const std::filesystem::path& file);
    void Save(Attempt attempt);
    void Commit();

    std::filesystem::path file;
    std::unique_ptr<Database> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> unsaved;
    int batches = 0;
    /// A Flush was asked for inside the Batch.
    bool isFlushHeldBack = false;
    std::optional<std::string> failure;
};

} // namespace Tolva::Engine
