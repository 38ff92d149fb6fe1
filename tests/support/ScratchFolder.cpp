/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it with all it
 * holds at destruction.
 */
#include "support/ScratchFolder.h"

#include "platform/core/Error.h"

#include <cstdlib>

namespace ks::test {
namespace {

std::filesystem::path makeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "keepsmash-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error("Cannot make " + pattern);
    return pattern;
}

} // namespace

ScratchFolder::ScratchFolder() : path(makeFolder()) {}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace ks::test
