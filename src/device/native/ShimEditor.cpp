/*
 * Supplies the parts of the shim that need a body: no advertising id, one directory for both
 * kinds, and files read straight from disk.
 */
#include "device/native/ShimEditor.h"

#include "engine/storage/Files.h"

#include <utility>

namespace Tolva::Device {

ShimEditor::ShimEditor(std::string operatingSystem, std::string persistentDataPath)
    : operatingSystem(std::move(operatingSystem)), persistentDataPath(std::move(persistentDataPath)) {}

void ShimEditor::AdvertisingIdentifierAsync(AdvertisingIdCallback callback) const {
    // The callback runs on the caller's thread, before this method returns.
    if (callback) {
        callback(std::nullopt);
    }
}

std::optional<std::string> ShimEditor::DirectoryPath(Directory directory) const {
    // Both known directories share one path; a number outside the two, cast to Directory, gives
    // nothing.
    const bool isKnown = directory == Directory::Cache || directory == Directory::ApplicationSupport;
    return isKnown ? std::optional(persistentDataPath) : std::nullopt;
}

std::string ShimEditor::AssetsFileContent(const std::string& fileName) const {
    return Engine::ReadFile(fileName);
}

std::vector<std::uint8_t> ShimEditor::AssetsFileBytes(const std::string& fileName) const {
    const std::string content = AssetsFileContent(fileName);
    return {content.begin(), content.end()};
}

} // namespace Tolva::Device
