#pragma once

#include "platform/core/Files.h"

#include <filesystem>
#include <map>
#include <string>

namespace ks::test {

/// Every entry below a folder, with what it holds (a link by where it points): what a copy of the game that may not
/// write there must leave as it was.
inline std::map<std::filesystem::path, std::string> folderContents(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<fs::path, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = fs::symlink_status(entry.path());
        found[entry.path()] = fs::is_regular_file(status) ? readFile(entry.path())
                              : fs::is_symlink(status)    ? "-> " + fs::read_symlink(entry.path()).string()
                                                          : std::to_string(static_cast<int>(status.type()));
    }
    return found;
}

} // namespace ks::test
