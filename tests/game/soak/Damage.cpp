/*
 * Builds named cases of damage, each holding a function that spoils a data directory when it is
 * called; making a case changes nothing on disk. Sql and Content make most of them: one runs a
 * script against prefs.db, the other puts given bytes in place of a file. The public functions
 * feed these with fixed bad values and with spoilt copies of the sound value that the caller
 * passes in, while StoredValues and KeysInSources read at once.
 */
#include "game/soak/Damage.h"

#include "engine/runtime/Random.h"
#include "engine/storage/Files.h"
#include "support/SpoiltJson.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace Tolva::Tests::Damage {
namespace {

namespace fs = std::filesystem;
using Engine::Json;
using namespace std::string_literals;

constexpr const char* STORE_FILE = "prefs.db";

// The s suffix keeps the zero byte and what follows it; a plain literal would make a string that
// ends there.
const std::string RUBBISH = "\xff\xfe<b {0 %s ../\0\"\n"s;
const std::string TOO_DEEP(100'000, '[');

/// As SQL, since the store itself writes only what it can read.
constexpr const char* BAD_STORED_NUMBERS[] = {
    "NULL", "x'00ff'", "0", "1", "-1", "2147483647", "-2147483648", "9223372036854775807", "3e38", "-3e38", "9e999"};
const std::string BAD_TEXTS[] = {"",       RUBBISH, TOO_DEEP, "null",  "[]",     "{}",
                                 "[null]", "NaN",   "-1",     "1e308", "1e-300", "9223372036854775807"};

// Writes the bytes as a hex blob, so that quotes, zero bytes and broken UTF-8 need no escaping:
// a'b becomes CAST(x'612762' AS TEXT). The SQL thus holds no zero byte that would end it early in
// RunSql.
std::string SqlText(std::string_view text) {
    return fmt::format("CAST(x'{:02x}' AS TEXT)", fmt::join(std::vector<unsigned char>(text.begin(), text.end()), ""));
}

std::string Excerpt(const std::string& text) {
    return Engine::ToText(text.substr(0, 24));
}

/// Gives the rows of a query for two columns.
std::map<std::string, std::string> RunSql(const fs::path& dataDirectory, const std::string& sql) {
    sqlite3* opened = nullptr;
    sqlite3_open((dataDirectory / STORE_FILE).c_str(), &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    std::map<std::string, std::string> rows;
    // Runs once for each row; a result other than 0 would stop the query. Both columns must be
    // non-null, as each is read as a C string.
    const auto keep = [](void* kept, int, char** row, char**) {
        static_cast<decltype(rows)*>(kept)->emplace(row[0], row[1]);
        return 0;
    };
    // The statements run in turn up to the first that fails. Not waiting for the disk matters
    // where a script has one write for each key.
    if (sqlite3_exec(opened, ("PRAGMA synchronous=OFF;" + sql).c_str(), keep, &rows, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(opened));
    }
    return rows;
}

Case Sql(std::string name, std::string sql) {
    return {std::move(name), [sql = std::move(sql)](const fs::path& directory) { RunSql(directory, sql); }};
}

// The key is quoted here, but the value goes in as SQL, so that NULL and bare numbers can be
// given; text must come through SqlText first.
std::string Assignment(const std::string& key, std::string_view value) {
    return fmt::format("REPLACE INTO prefs VALUES({}, {});", SqlText(key), value);
}

Case Content(std::string name, std::string file, std::string content) {
    return {std::move(name), [file = std::move(file), content = std::move(content)](const fs::path& directory) {
                // Clears a folder of that name too, with its contents, and accepts that nothing is
                // there.
                fs::remove_all(directory / file);
                Engine::WriteFileAtomically(directory / file, content);
            }};
}

std::vector<SpoiltJson> SpoilIfJson(const std::string& text) {
    return Json::accept(text) ? SpoilEachValue(Json::parse(text)) : std::vector<SpoiltJson>();
}

} // namespace

std::map<std::string, std::string> StoredValues(const fs::path& dataDirectory) {
    return RunSql(dataDirectory, "SELECT key, value FROM prefs");
}

std::set<std::string> KeysInSources() {
    std::set<std::string> keys;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(TOLVA_SOURCES)) {
        const std::string code = Engine::TryReadFile(file).value_or("");
        // In PreferenceKeys any constant counts, elsewhere only one whose name ends in KEY.
        const std::string_view mark = file.path().stem() == "PreferenceKeys" ? " =" : "KEY =";
        for (std::size_t at = code.find(mark); at != code.npos; at = code.find(mark, at + 1)) {
            // Steps over a line break, for a literal wrapped onto the next line. A value that does
            // not begin with a quote is passed over.
            if (const std::size_t quote = code.find_first_not_of(" \n", at + mark.size()); code.at(quote) == '"') {
                // In KEY = "gold" the quotes are at 6 and 11, so the length is 11 - 6 - 1 = 4.
                keys.insert(code.substr(quote + 1, code.find('"', quote + 1) - quote - 1));
            }
        }
    }
    return keys;
}

std::vector<Case> OfAllStoredKeys(const std::set<std::string>& keys) {
    std::vector<Case> cases;
    for (const std::string& value : {SqlText(RUBBISH), "'1e308'"s, "2147483647"s, "-2147483648"s, "3e38"s}) {
        std::string sql = "DELETE FROM prefs;";
        for (const std::string& key : keys) {
            sql += Assignment(key, value);
        }
        cases.push_back(Sql("every stored key = " + value, sql));
    }
    return cases;
}

std::vector<Case> OfAllRemoteKeys(const Json& defaults) {
    std::vector<Case> cases;
    for (const Json& value : {Json(RUBBISH), Json(2147483647), Json(-2147483648)}) {
        Json whole = defaults;
        Json leaves = defaults.flatten();
        std::fill(whole.begin(), whole.end(), value);
        std::fill(leaves.begin(), leaves.end(), value);
        // From {"a": {"b": 1}}, rubbish replaces the whole of a, while a number replaces only b
        // and leaves a an object. The reference keeps the unflattened temporary alive.
        const Json& values = value.is_string() ? whole : leaves.unflatten();
        cases.push_back(Content("every remote value = " + Engine::ToText(value), REMOTE_FILE, Engine::ToText(values)));
    }
    return cases;
}

std::vector<Case> OfAllFiles() {
    return {{"rubbish in every file", [](const fs::path& directory) {
                 // Lists the directory before changing it, since an iterator may or may not show
                 // entries that come and go meanwhile. A subfolder becomes a file too.
                 for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(directory), {})) {
                     fs::remove_all(file);
                     Engine::WriteFileAtomically(file, RUBBISH);
                 }
             }}};
}

std::vector<Case> OfStoredKey(const std::string& key, const std::string& sound) {
    // Half of a 5-byte value is its first 2 bytes, and a value of one byte is cut to nothing.
    std::vector<Case> cases{Sql(key + " removed", "DELETE FROM prefs WHERE key = " + SqlText(key)),
                            Sql(key + " cut short", Assignment(key, SqlText(sound.substr(0, sound.size() / 2))))};
    for (const char* number : BAD_STORED_NUMBERS) {
        cases.push_back(Sql(key + " = " + number, Assignment(key, number)));
    }
    for (const std::string& text : BAD_TEXTS) {
        cases.push_back(Sql(key + " = " + Excerpt(text), Assignment(key, SqlText(text))));
    }
    for (const auto& [damage, json] : SpoilIfJson(sound)) {
        cases.push_back(Sql(fmt::format("{}: {}", key, damage), Assignment(key, SqlText(json.dump()))));
    }
    return cases;
}

std::vector<Case> OfRemoteKey(const std::string& key, const Json& sound) {
    std::vector<Case> cases;
    // The file holds this key alone, so each case also leaves out the other remote values.
    for (const std::string& text : BAD_TEXTS) {
        cases.push_back(Content("remote " + key + " = " + Excerpt(text), REMOTE_FILE, Engine::ToText({{key, text}})));
    }
    for (const auto& [damage, json] : SpoilEachValue({{key, sound}})) {
        cases.push_back(Content("remote " + damage, REMOTE_FILE, json.dump()));
    }
    return cases;
}

std::vector<Case> OfFile(const std::string& name, const std::string& sound, bool isFolder) {
    std::vector<Case> cases{Content(name + " cut short", name, sound.substr(0, sound.size() / 2)),
                            Content(name + " of zeros", name, std::string(8 << 20, '\0'))};
    for (const std::string& text : {""s, RUBBISH, TOO_DEEP, "null"s, "[]"s, "{}"s}) {
        cases.push_back(Content(name + " = " + Excerpt(text), name, text));
    }
    if (name.ends_with(".json")) {
        for (const auto& [damage, json] : SpoilIfJson(sound)) {
            cases.push_back(Content(fmt::format("{}: {}", name, damage), name, json.dump()));
        }
    }
    // A store that is out of reach is another matter: the game says so, and does not start. So it does for a folder
    // in place of any of the files that it keeps beside the store; one deeper in, or under the name that only the
    // settings give, is a file that it cannot read.
    if (!name.starts_with(STORE_FILE)) {
        // A plain name has no parent path; saves/a.json has one, and so expects no refusal. Where
        // the name is a folder already, the case just empties it.
        const bool isBesideTheStore = !isFolder && fs::path(name).parent_path().empty() && name != REMOTE_FILE;
        cases.push_back({name + " is a directory",
                         [name](const fs::path& directory) {
                             fs::remove_all(directory / name);
                             fs::create_directory(directory / name);
                         },
                         isBesideTheStore ? name + " is a folder" : ""});
    }
    return cases;
}

std::vector<Case> OfDatabase(const std::string& sound) {
    std::vector<Case> cases;
    // Each script needs a sound table of two columns: once it is dropped, the others would throw
    // in RunSql.
    for (const char* sql : {"DROP TABLE prefs", "ALTER TABLE prefs ADD COLUMN more",
                            "ALTER TABLE prefs DROP COLUMN value", "INSERT INTO prefs VALUES(NULL, NULL)"}) {
        cases.push_back(Sql(sql, sql));
    }
    // SQLite gives these names to its own side files, whose formats differ from that of the
    // database put there.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        cases.push_back(Content("a stray "s + STORE_FILE + suffix, STORE_FILE + std::string(suffix), sound));
    }
    // Each byte of the file's header, and then bytes anywhere.
    static constexpr int HEADER_BYTES = 100;
    Engine::Random random(1);
    for (int flip = 0; flip < 2 * HEADER_BYTES; ++flip) {
        // Flips 0 to 99 take the header in order, and 100 to 199 pick at random from the fixed
        // seed. A store of under 100 bytes would make at throw.
        const int offset = flip < HEADER_BYTES ? flip : random.Range(0, static_cast<int>(sound.size()));
        std::string bytes = sound;
        bytes.at(offset) = static_cast<char>(~bytes.at(offset));
        cases.push_back(Content(fmt::format("byte {} of the store inverted", offset), STORE_FILE, bytes));
    }
    return cases;
}

} // namespace Tolva::Tests::Damage
