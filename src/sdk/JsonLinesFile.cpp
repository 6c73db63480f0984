#include "sdk/JsonLinesFile.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/Json.h"

#include <fstream>
#include <string>
#include <utility>

namespace Tolva::Sdk {

class JsonLinesFile::Writer {
public:
    Writer(std::filesystem::path path, std::uintmax_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

    void Write(const std::string& line) {
        std::error_code error;
        if (const auto size = std::filesystem::file_size(path, error); !error && size + line.size() > maxBytes) {
            std::filesystem::rename(path, path.string() + ".1", error);
        }
        std::ofstream file(path, std::ios::app | std::ios::binary);
        if (!(file << line << std::flush) && !std::exchange(hasFailed, true)) {
            Engine::ErrorLog::Error("cannot write " + path.string());
        }
    }

private:
    std::filesystem::path path;
    std::uintmax_t maxBytes;
    bool hasFailed = false;
};

JsonLinesFile::JsonLinesFile(std::filesystem::path path, Engine::WorkerPool& workers, std::uintmax_t maxBytes)
    : writes(workers), writer(std::make_shared<Writer>(std::move(path), maxBytes)) {}

void JsonLinesFile::Append(const Engine::Json& line) {
    writes.Run([kept = writer, text = Engine::ToText(line) + '\n'] { kept->Write(text); });
}

} // namespace Tolva::Sdk
