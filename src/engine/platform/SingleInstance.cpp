#include "engine/platform/SingleInstance.h"

#include "engine/runtime/ErrorLog.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace Tolva::Engine {

namespace {

constexpr const char* SOCKET_NAME = "links.socket";

/// Anyone who may use the socket may send anything: what is no link is counted, and the count told no more often.
constexpr auto JUNK_REPORT_PERIOD = std::chrono::minutes(1);

/// Goes through the open directory, because a socket's path may be only about a hundred bytes long.
sockaddr_un AddressIn(const FileDescriptor& directory) {
    sockaddr_un address{AF_UNIX, {}};
    fmt::format_to_n(address.sun_path, sizeof address.sun_path - 1, "/proc/self/fd/{}/{}", directory.Get(),
                     SOCKET_NAME);
    return address;
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataDirectory) : socketPath(dataDirectory / SOCKET_NAME) {
    const auto check = [&](bool succeeded) {
        if (!succeeded) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot use the directory " + dataDirectory.string());
        }
    };
    MakePrivateDirectory(dataDirectory);
    directory = FileDescriptor(open(dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    socket = FileDescriptor(::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    check(directory && socket);

    isFirst = flock(directory.Get(), LOCK_EX | LOCK_NB) == 0;
    check(isFirst || errno == EWOULDBLOCK);
    if (isFirst) {
        if (CheckOwnSocket(socketPath)) {
            unlinkat(directory.Get(), SOCKET_NAME, 0);
        }
        // The file takes the socket's mode as it is made, so it is never open to others.
        check(fchmod(socket.Get(), S_IRUSR | S_IWUSR) == 0);
        const sockaddr_un address = AddressIn(directory);
        if (bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot make the socket " + socketPath.string());
        }
    }
}

SingleInstance::~SingleInstance() {
    if (isFirst) {
        unlinkat(directory.Get(), SOCKET_NAME, 0);
    }
    ReportJunk();
}

void SingleInstance::HandOver(std::string_view link) const {
    // The other game may have claimed the directory only a moment ago, and not be listening yet.
    static constexpr int ATTEMPTS = 40;
    const sockaddr_un address = AddressIn(directory);
    for (int attempt = 1; sendto(socket.Get(), link.data(), link.size(), 0, reinterpret_cast<const sockaddr*>(&address),
                                 sizeof address) < 0;
         ++attempt) {
        if (attempt == ATTEMPTS) {
            throw std::system_error(errno, std::generic_category(), "the game is already running, but does not answer");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::optional<LaunchRequest> SingleInstance::Receive() {
    while (true) {
        const ssize_t size = recv(socket.Get(), nullptr, 0, MSG_PEEK | MSG_TRUNC);
        if (size < 0) {
            return std::nullopt;
        }
        std::string message(static_cast<std::size_t>(size), '\0');
        recv(socket.Get(), message.data(), message.size(), 0);
        if (auto request = LaunchRequest::FromMessage(std::move(message))) {
            return request;
        }
        ++unreportedJunk;
        if (const auto now = std::chrono::steady_clock::now(); now >= nextJunkReport) {
            nextJunkReport = now + JUNK_REPORT_PERIOD;
            ReportJunk();
        }
    }
}

void SingleInstance::ReportJunk() {
    if (unreportedJunk > 0) {
        ErrorLog::Warning(fmt::format("dropped {} message{} on {} that {} no link", unreportedJunk,
                                      unreportedJunk == 1 ? "" : "s", socketPath.string(),
                                      unreportedJunk == 1 ? "was" : "were"));
        unreportedJunk = 0;
    }
}

} // namespace Tolva::Engine
