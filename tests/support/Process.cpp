/*
 * Starts a child program with posix_spawn and exchanges lines of text with it over two pipes, one
 * for its input and one for its output and errors together. ReadLine carries what it has read past
 * a line over in `unread`. Finish closes the input first, then drains the output, and only then
 * waits, since a child that is blocked on a full pipe would never end. An `id` of 0 means that
 * there is no child left to kill or wait for.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

namespace Tolva::Tests {

namespace {

struct Pipe {
    Pipe() {
        std::array<int, 2> ends{};
        // Close-on-exec leaves the child only the copies that dup2 makes. Were it to inherit the
        // writing end of its own input, it would never see that input end.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        }
        reading = Engine::FileDescriptor(ends[0]);
        writing = Engine::FileDescriptor(ends[1]);
    }

    Engine::FileDescriptor reading;
    Engine::FileDescriptor writing;
};

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    for (const std::string& change : changes) {
        // "A=1" and "A" both give the prefix "A=", and only the first starts with it, so the
        // second just removes. The "=" keeps "AB=2" from matching "A".
        const std::string prefix = change.substr(0, change.find('=')) + '=';
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(prefix); });
        if (change.starts_with(prefix)) {
            variables.push_back(change);
        }
    }
    return variables;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    // The pointers borrow the strings' own storage, so `texts` must outlive them. The extra place
    // is for the null that ends argv and envp.
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::filesystem::path Process::Built(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Process::Process(const std::filesystem::path& program, std::vector<std::string> arguments,
                 const std::vector<std::string>& variables) {
    // Without this, writing to a child that has ended would kill the test program itself.
    std::signal(SIGPIPE, SIG_IGN);
    arguments.insert(arguments.begin(), program);
    std::vector<std::string> environment = EnvironmentWith(variables);
    Pipe toChild;
    Pipe fromChild;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild.reading.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild.writing.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild.writing.Get(), STDERR_FILENO);
    const int error = posix_spawn(&id, program.c_str(), &actions, nullptr, PointersTo(arguments).data(),
                                  PointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + program.string());
    }
    input = std::move(toChild.writing);
    output = std::move(fromChild.reading);
}

Process::~Process() {
    if (id != 0) {
        Signal(SIGKILL);
        waitpid(id, nullptr, 0);
    }
}

void Process::WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    // A program that has ended takes nothing, which shows as the end of its output.
    [[maybe_unused]] const ssize_t written = write(input.Get(), text.data(), text.size());
}

std::optional<std::string> Process::ReadLine() {
    while (unread.find('\n') == std::string::npos) {
        std::array<char, 4096> buffer{};
        const ssize_t count = read(output.Get(), buffer.data(), buffer.size());
        // Text after the last newline is not returned: of "ab\ncd", the caller gets "ab" and then
        // nothing.
        if (count <= 0) {
            return std::nullopt;
        }
        unread.append(buffer.data(), static_cast<std::size_t>(count));
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

void Process::Signal(int signal) const {
    kill(id, signal);
}

Process::Outcome Process::Finish() {
    input = Engine::FileDescriptor();
    Outcome outcome{};
    while (auto line = ReadLine()) {
        outcome.lines.push_back(std::move(*line));
    }
    int status = 0;
    // Clearing `id` keeps the destructor from signalling a process number that may by then belong
    // to another program.
    waitpid(std::exchange(id, 0), &status, 0);
    // An exit with 3 gives 3; an end by SIGKILL, which is 9, gives 137.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

} // namespace Tolva::Tests
