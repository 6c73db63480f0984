#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Engine {

/// The whole of a regular file, or nothing when there is none or it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// The same for a file that must be there; throws std::runtime_error.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces a file, which only its owner may read, so that a kill leaves either the old one or the whole new one.
/// Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Makes a directory, if need be, that only its owner may enter. Throws std::runtime_error when it is not writable,
/// belongs to another user, or others can write to it.
void MakePrivateDirectory(const std::filesystem::path& path);

/// Makes every file and directory that the directory holds, at any depth, open to its owner alone, as an older
/// version may have left them open to others. The directory itself keeps its mode.
void MakeContentsPrivate(const std::filesystem::path& directory);

/// Has every file and directory that the process makes from now on open to its owner alone, whatever the mode of the
/// directory that it is made in.
void KeepNewFilesPrivate();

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

} // namespace Tolva::Engine
