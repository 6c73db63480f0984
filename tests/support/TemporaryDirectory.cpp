/*
 * Makes a uniquely named directory under the system's temporary one and removes it again.
 */
#include "support/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Tolva::Tests {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "tolva-test-XXXXXX";
    // Replaces the X's in `name` itself, so `path` can be taken only afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary directory");
    }
    path = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(path, ignored);
}

} // namespace Tolva::Tests
