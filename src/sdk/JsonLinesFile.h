#pragma once

#include "engine/runtime/JsonFwd.h"
#include "engine/runtime/SerialQueue.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Tolva::Sdk {

/// Where a local service notes what it was given, a JSON value a line.
///
/// Lines are written in order on a worker thread, so that no frame waits for the disk. A file that has reached its
/// bound becomes "<name>.1", replacing the previous one. A failed write goes to the error log, once.
/// The constructor throws std::runtime_error when anything but a plain file stands under either name.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = std::uintmax_t{4} << 20U;

    JsonLinesFile(std::filesystem::path path, Engine::WorkerPool& workers, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    /// Any thread may append.
    void Append(const Engine::Json& line);

private:
    class Writer;

    Engine::SerialQueue writes;
    std::shared_ptr<Writer> writer;
};

} // namespace Tolva::Sdk
