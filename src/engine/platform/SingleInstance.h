#pragma once

#include "engine/platform/LaunchRequest.h"
#include "engine/storage/Files.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Engine {

/// Keeps a data directory to one running game. Later launches hand their link to it over a socket in that directory,
/// which only its owner can use. The claim goes with the process, however that ends.
class SingleInstance {
public:
    /// Makes the directory if need be, and claims it unless another game has. Throws std::runtime_error.
    explicit SingleInstance(const std::filesystem::path& dataDirectory);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    bool IsFirst() const { return isFirst; }

    /// For a later launch; the link may be empty. Throws std::runtime_error when the running game does not take it.
    void HandOver(std::string_view link) const;
    /// For the first launch: what the next message that was handed over asks, if there is one. Never blocks.
    /// Messages that are neither a link nor a part of a launch's request are dropped, and counted in a warning at most
    /// once a minute and at the end.
    std::optional<LaunchRequest> Receive();

private:
    void ReportJunk();

    std::filesystem::path socketPath;
    FileDescriptor directory;
    FileDescriptor socket;
    bool isFirst = false;
    int unreportedJunk = 0;
    std::chrono::steady_clock::time_point nextJunkReport;
};

} // namespace Tolva::Engine
