#include "sdk/JsonLinesFile.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/WorkerPool.h"

#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Tolva::Sdk {

class JsonLinesFile::Writer {
public:
    Writer(std::filesystem::path path, std::uintmax_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

    /// True when the line is the first in the queue, so that a write has to be arranged.
    bool Queue(std::string line) {
        const std::scoped_lock lock(queueMutex);
        queue.push_back(std::move(line));
        return queue.size() == 1;
    }

    void WriteQueued() {
        const std::scoped_lock lock(fileMutex);
        for (const std::string& line : TakeQueued()) {
            std::error_code error;
            if (const auto size = std::filesystem::file_size(path, error); !error && size + line.size() > maxBytes) {
                std::filesystem::rename(path, path.string() + ".1", error);
            }
            std::ofstream file(path, std::ios::app | std::ios::binary);
            if (!(file << line << std::flush) && !std::exchange(hasFailed, true)) {
                Engine::ErrorLog::Error("cannot write " + path.string());
            }
        }
    }

private:
    std::vector<std::string> TakeQueued() {
        const std::scoped_lock lock(queueMutex);
        return std::exchange(queue, {});
    }

    std::filesystem::path path;
    std::uintmax_t maxBytes;
    std::mutex queueMutex;
    std::vector<std::string> queue;
    std::mutex fileMutex;
    bool hasFailed = false;
};

JsonLinesFile::JsonLinesFile(std::filesystem::path path, Engine::WorkerPool& workers, std::uintmax_t maxBytes)
    : workers(workers), writer(std::make_shared<Writer>(std::move(path), maxBytes)) {}

void JsonLinesFile::Append(const Engine::Json& line) {
    if (writer->Queue(Engine::ToText(line) + '\n')) {
        workers.Run([kept = writer] { kept->WriteQueued(); });
    }
}

} // namespace Tolva::Sdk
