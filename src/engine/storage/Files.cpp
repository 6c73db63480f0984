/*
 * Reads and writes files, with stricter rules for the game's own than for others. For its own,
 * Look takes the status of a name without following a link, and the checks refuse a wrong type
 * through Refuse. OpenOwnFile repeats the check on the open descriptor, as the name may have
 * changed hands in between. ReadOwnFile and WriteFileAtomically both open through it, while
 * TryReadFile follows links and leaves modes alone.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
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
    // The type is tested before opening, since opening a pipe could block.
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    // An empty file sets the failbit on content, as nothing was inserted, but still yields an
    // empty string rather than nothing.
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

void MakePrivateDirectory(const fs::path& path) {
    // Only the directory itself is the game's to make private; the folders above it are the player's.
    fs::path directory = path.lexically_normal();
    // A trailing slash leaves no file name, so "/a/b/" becomes "/a/b". Otherwise the parent below
    // would be the directory itself, and create_directories would make it with the default mode.
    if (!directory.has_filename()) {
        directory = directory.parent_path();
    }
    std::error_code error;
    if (directory.has_parent_path()) {
        fs::create_directories(directory.parent_path(), error);
    }
    // EEXIST passes, as the next step tests whether a directory stands there. Each step runs only
    // while there is no error, so the first failure is reported.
    if (!error && mkdir(directory.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        error = {errno, std::generic_category()};
    }
    if (!error && !fs::is_directory(directory, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (!error && access(directory.c_str(), W_OK | X_OK) != 0) {
        error = {errno, std::generic_category()};
    }
    if (error) {
        throw std::runtime_error(fmt::format("cannot write to the directory {}: {}", path.string(), error.message()));
    }
    // Whoever else could write there could put another file in place of one of ours.
    struct stat status {};
    if (stat(directory.c_str(), &status) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot use the directory " + path.string());
    }
    if (status.st_uid != geteuid()) {
        throw std::runtime_error(fmt::format("the directory {} belongs to another user", path.string()));
    }
    // A mode of 0775 leaves 020 here and is refused; 0755 leaves nothing and passes.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        throw std::runtime_error(
            fmt::format("others can write to the directory {}; make it yours alone with chmod go-w", path.string()));
    }
}

namespace {

constexpr mode_t OTHERS = S_IRWXG | S_IRWXO;

/// What the game writes there would go elsewhere, or wait for ever.
[[noreturn]] void Refuse(const fs::path& path, const struct stat& status, std::string_view kept) {
    const char* what = S_ISLNK(status.st_mode)    ? "a link"
                       : S_ISFIFO(status.st_mode) ? "a pipe"
                       : S_ISDIR(status.st_mode)  ? "a folder"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                       : S_ISREG(status.st_mode)  ? "a plain file"
                                                  : "a device";
    throw std::runtime_error(
        fmt::format("{} is {}, where the game keeps {} of its own; move it away", path.string(), what, kept));
}

// A mode of 0644 leaves 044 under the mask, and the callers cut it to 0600; at 0600 there is
// nothing to mend.
bool IsMendable(const struct stat& status) {
    return status.st_uid == geteuid() && (status.st_mode & OTHERS) != 0;
}

/// What stands there now, without following a link; false when nothing does.
bool Look(const fs::path& path, struct stat& status) {
    if (lstat(path.c_str(), &status) == 0) {
        return true;
    }
    // ENOTDIR means that something above the name is no folder, so nothing can stand there. Other
    // errors leave the question open, and throw.
    if (errno != ENOENT && errno != ENOTDIR) {
        throw std::system_error(errno, std::generic_category(), "cannot look at " + path.string());
    }
    return false;
}

} // namespace

bool CheckOwnFile(const fs::path& path) {
    struct stat status {};
    if (!Look(path, status)) {
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        Refuse(path, status, "a plain file");
    }
    if (IsMendable(status)) {
        // The name stood for a plain file a moment ago, and this takes no link.
        fchmodat(AT_FDCWD, path.c_str(), status.st_mode & S_IRWXU, AT_SYMLINK_NOFOLLOW);
    }
    return true;
}

// True means that a folder or a plain file stands there, so it does not promise a folder.
bool CheckOwnFolder(const fs::path& path) {
    struct stat status {};
    if (!Look(path, status)) {
        return false;
    }
    // A plain file there is no folder that could be written, and fails as such; nothing else may be gone through.
    if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) {
        Refuse(path, status, "a folder");
    }
    if (S_ISDIR(status.st_mode) && IsMendable(status)) {
        fchmodat(AT_FDCWD, path.c_str(), status.st_mode & S_IRWXU, AT_SYMLINK_NOFOLLOW);
    }
    return true;
}

bool CheckOwnSocket(const fs::path& path) {
    struct stat status {};
    if (!Look(path, status)) {
        return false;
    }
    if (!S_ISSOCK(status.st_mode)) {
        Refuse(path, status, "a socket");
    }
    return true;
}

FileDescriptor OpenOwnFile(const fs::path& path, int flags) {
    // A look first, so that a device is never opened: opening some does something.
    if (!CheckOwnFile(path) && (flags & O_CREAT) == 0) {
        return FileDescriptor();
    }
    // O_NOFOLLOW fails on a link in the last component, and O_NONBLOCK keeps a pipe from waiting.
    // The mode counts only when the file is created.
    FileDescriptor file(open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    struct stat status {};
    if (!file) {
        // Kept at once, because the lstat below may overwrite errno.
        const int error = errno;
        if (error == ENOENT && (flags & O_CREAT) == 0) {
            return file;
        }
        if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            Refuse(path, status, "a plain file");
        }
        throw std::system_error(error, std::generic_category(), "cannot open " + path.string());
    }
    // Asks about the descriptor, not the name, so the answer holds for what was really opened.
    if (fstat(file.Get(), &status) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    }
    if (!S_ISREG(status.st_mode)) {
        Refuse(path, status, "a plain file");
    }
    if (IsMendable(status)) {
        fchmod(file.Get(), status.st_mode & S_IRWXU);
    }
    return file;
}

// Swallows only system errors: the plain runtime_error that Refuse throws for a wrong type still
// reaches the caller.
std::optional<std::string> ReadOwnFile(const fs::path& path) {
    FileDescriptor file;
    try {
        file = OpenOwnFile(path, O_RDONLY);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, 1U << 16U> buffer{};
    for (ssize_t size = 0; file && (size = read(file.Get(), buffer.data(), buffer.size())) != 0;) {
        if (size < 0) {
            return std::nullopt;
        }
        content.append(buffer.data(), static_cast<std::size_t>(size));
    }
    // An empty file gives an empty string; only a missing descriptor gives nothing here.
    return file ? std::optional(std::move(content)) : std::nullopt;
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    // Needed although the draft is what gets opened: the rename would silently replace a link or a
    // pipe under the final name.
    CheckOwnFile(path);
    const std::string draft = path.string() + ".new";
    const auto check = [&](bool succeeded) {
        if (!succeeded) {
            const int error = errno;
            unlink(draft.c_str());
            throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
        }
    };
    // What a kill left of an earlier draft is ours, and so is the name; a link there goes, and nothing it points to.
    unlink(draft.c_str());
    const FileDescriptor file = OpenOwnFile(draft, O_WRONLY | O_CREAT | O_EXCL);
    while (!content.empty()) {
        const ssize_t written = write(file.Get(), content.data(), content.size());
        // A write may take only part: 4096 of 10000 bytes leaves 5904 for the next round. Zero
        // counts as failure, or the loop might never end.
        check(written > 0);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // The content must reach the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    check(fsync(file.Get()) == 0);
    check(rename(draft.c_str(), path.c_str()) == 0);
}

void MakeOwnFolder(const fs::path& path) {
    // Makes one level only, so the parent must exist. An existing entry is checked instead, and a
    // wrong type throws from there.
    if (mkdir(path.c_str(), S_IRWXU) != 0 && (errno != EEXIST || !CheckOwnFolder(path))) {
        throw std::system_error(errno, std::generic_category(), "cannot make the folder " + path.string());
    }
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // The old descriptor passes to the other object, whose destructor closes it; assigning to
    // itself changes nothing.
    std::swap(descriptor, other.descriptor);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    // Zero is a valid descriptor; only negative values own nothing, such as the -1 that a move
    // leaves behind.
    if (descriptor >= 0) {
        close(descriptor);
    }
}

} // namespace Tolva::Engine
