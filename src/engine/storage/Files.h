#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Engine {

/// Owns a POSIX file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int Get() const { return descriptor; }
    explicit operator bool() const { return descriptor >= 0; }

private:
    int descriptor;
};

/// The whole of a regular file, or nothing when there is none or it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// The same for a file that must be there; throws std::runtime_error.
std::string ReadFile(const std::filesystem::path& path);

/// Makes the data directory, if need be, that only its owner may enter; one that is there already keeps its mode, and
/// may be a link to another disk. Throws std::runtime_error when it is not writable, belongs to another user, or others
/// can write to it.
void MakePrivateDirectory(const std::filesystem::path& path);

// The game's own files and folders in its data directory are checked, made and written through the functions below;
// nothing else there is touched. What they make is its owner's alone as it is made. One that an older version left
// open to others is mended as the game comes to it, where it is a plain file or folder of the player's; no other mode
// is ever changed.
//
// None of them follows a link that stands under one of the game's names, nor opens a pipe or a device where it keeps a
// file: each throws std::runtime_error in one line that names it. A plain file where a folder should be fails as a
// folder that cannot be written does.

/// Checks what stands under the name, without opening it, and mends its mode. False when nothing does.
bool CheckOwnFile(const std::filesystem::path& path);
bool CheckOwnFolder(const std::filesystem::path& path);
/// The same for a socket, which the game may replace: one that a killed game left behind is its own.
bool CheckOwnSocket(const std::filesystem::path& path);

/// Opens the file with open(2)'s flags; an empty descriptor when there is none and the flags do not create it. What is
/// put there meanwhile is checked as it is opened: a link is never followed, and a pipe never waits for its other end.
/// Throws std::system_error when it cannot be opened.
FileDescriptor OpenOwnFile(const std::filesystem::path& path, int flags);

/// The whole of the file, or nothing when there is none or it cannot be read.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& path);

/// Replaces the file, so that a kill leaves either the old one or the whole new one. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Makes the folder if need be. Throws std::system_error when it cannot.
void MakeOwnFolder(const std::filesystem::path& path);

} // namespace Tolva::Engine
