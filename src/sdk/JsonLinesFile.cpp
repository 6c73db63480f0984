/*
 * Appends JSON values to a file through a worker pool, each followed by a newline, and moves a
 * full file aside to keep its size near a limit. `Append` makes the text at once and hands it to
 * the shared `Writer`, which opens the file anew for each line. A failed write does not reach the
 * caller.
 */
#include "sdk/JsonLinesFile.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/Json.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace Tolva::Sdk {

namespace {

std::filesystem::path OlderOf(const std::filesystem::path& path) {
    return path.string() + ".1";
}

} // namespace

class JsonLinesFile::Writer {
public:
    Writer(std::filesystem::path path, std::uintmax_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

    void Write(const std::string& line) {
        try {
            Engine::FileDescriptor file = Open();
            struct stat status {};
            // With a limit of 1000, a file of 950 and a line of 60 make 1010, so the file is moved
            // first; 940 and 60 still fit. A line longer than the limit is written all the same.
            if (fstat(file.Get(), &status) == 0 &&
                static_cast<std::uintmax_t>(status.st_size) + line.size() > maxBytes) {
                std::filesystem::rename(path, OlderOf(path));
                // The first descriptor still points to the renamed file.
                file = Open();
            }
            // `write` may take fewer bytes than it is given.
            for (std::string_view rest = line; !rest.empty();) {
                const ssize_t written = write(file.Get(), rest.data(), rest.size());
                if (written <= 0) {
                    throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
                }
                rest.remove_prefix(static_cast<std::size_t>(written));
            }
        } catch (const std::exception& error) {
            // Logs the first failure only, so that a full disk does not fill the log.
            if (!std::exchange(hasFailed, true)) {
                Engine::ErrorLog::Error(error.what());
            }
        }
    }

private:
    Engine::FileDescriptor Open() const { return Engine::OpenOwnFile(path, O_WRONLY | O_APPEND | O_CREAT); }

    std::filesystem::path path;
    std::uintmax_t maxBytes;
    bool hasFailed = false;
};

JsonLinesFile::JsonLinesFile(std::filesystem::path path, Engine::WorkerPool& workers, std::uintmax_t maxBytes)
    : writes(workers), writer(std::make_shared<Writer>(path, maxBytes)) {
    Engine::CheckOwnFile(path);
    Engine::CheckOwnFile(OlderOf(path));
}

void JsonLinesFile::Append(const Engine::Json& line) {
    // The shared pointer keeps the writer alive for this write even if the `JsonLinesFile` goes
    // first.
    writes.Run([kept = writer, text = Engine::ToText(line) + '\n'] { kept->Write(text); });
}

} // namespace Tolva::Sdk
