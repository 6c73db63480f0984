#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Tolva::Engine {

namespace fs = std::filesystem;

std::optional<std::string> TryReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::string ReadFile(const fs::path& path) {
    auto content = TryReadFile(path);
    if (!content) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    return std::move(*content);
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    const std::string draft = path.string() + ".new";
    const auto check = [&](bool succeeded) {
        if (!succeeded) {
            const int error = errno;
            unlink(draft.c_str());
            throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
        }
    };
    const FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    check(static_cast<bool>(file));
    while (!content.empty()) {
        const ssize_t written = write(file.Get(), content.data(), content.size());
        check(written > 0);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    check(fsync(file.Get()) == 0);
    check(rename(draft.c_str(), path.c_str()) == 0);
}

void MakePrivateDirectory(const fs::path& path) {
    std::error_code error;
    if (fs::create_directories(path, error)) {
        fs::permissions(path, fs::perms::owner_all, error);
    }
    if (!error && access(path.c_str(), W_OK | X_OK) != 0) {
        error = {errno, std::generic_category()};
    }
    if (error) {
        throw std::runtime_error(fmt::format("cannot write to the directory {}: {}", path.string(), error.message()));
    }
    // Whoever else could write there could put another file in place of one of ours.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot use the directory " + path.string());
    }
    if (status.st_uid != geteuid()) {
        throw std::runtime_error(fmt::format("the directory {} belongs to another user", path.string()));
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        throw std::runtime_error(
            fmt::format("others can write to the directory {}; make it yours alone with chmod go-w", path.string()));
    }
}

void MakeContentsPrivate(const fs::path& directory) {
    std::error_code gone; // What another program removes meanwhile needs nothing.
    for (auto entry = fs::recursive_directory_iterator(directory, gone); !gone && entry != fs::end(entry);
         entry.increment(gone)) {
        // A link is followed by no one who reads the directory, and what it points to is not kept here.
        struct stat status {};
        if (lstat(entry->path().c_str(), &status) == 0 && status.st_uid == geteuid() &&
            (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
            chmod(entry->path().c_str(), status.st_mode & S_IRWXU);
        }
    }
}

void KeepNewFilesPrivate() {
    umask(S_IRWXG | S_IRWXO);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

} // namespace Tolva::Engine
