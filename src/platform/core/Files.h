#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ks::inline platform {

/// The folder of the running program, where its baked data lies.
std::filesystem::path programFolder();

/// Both throw an `Error` that names the file.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace ks::inline platform
