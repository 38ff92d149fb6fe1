/*
 * Reads and writes whole files through C streams that close themselves on every exit, and turns a
 * failed read or write into an Error with the system's reason.
 */
#include "platform/core/Files.h"

#include "platform/core/Error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <memory>

namespace ks::inline platform {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Error failure(std::string_view verb, const std::filesystem::path& path) {
    return Error(fmt::format("Cannot {} {}: {}", verb, path.string(), std::strerror(errno)));
}

} // namespace

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string readFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw failure("read", path);
    std::string bytes;
    char buffer[1 << 16];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get()))
        bytes.append(buffer, count);
    // fread returns 0 at the end of the file and on an error alike, so the stream is asked which
    // it was.
    if (std::ferror(file.get()))
        throw failure("read", path);
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    // fwrite returns 0 when the size is 0, so empty text needs its own way to count as written.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
    // Flushing here brings out a late error such as a full disk, since the result of fclose is
    // dropped.
    if (!written || std::fflush(file.get()) != 0)
        throw failure("write", path);
}

} // namespace ks::inline platform
