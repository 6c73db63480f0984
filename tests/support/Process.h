#pragma once

#include "engine/storage/Files.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Tests {

/// Another program, running. Its standard output and error come through one pipe. It is killed if it outlives this.
class Process {
public:
    /// A program of this build, by its name.
    static std::filesystem::path Built(std::string_view name);

    /// Each of `variables` is "NAME=value" to set one, or "NAME" to remove one.
    Process(const std::filesystem::path& program, std::vector<std::string> arguments,
            const std::vector<std::string>& variables = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void WriteLine(const std::string& line);
    /// Blocks; nothing at the end of its output.
    std::optional<std::string> ReadLine();
    void Signal(int signal) const;

    struct Outcome {
        /// Its exit status, or 128 and the signal that ended it.
        int status;
        std::vector<std::string> lines;
    };

    /// Ends its input, and waits for it to end.
    Outcome Finish();

private:
    pid_t id = 0;
    Engine::FileDescriptor input;
    Engine::FileDescriptor output;
    std::string unread;
};

} // namespace Tolva::Tests
