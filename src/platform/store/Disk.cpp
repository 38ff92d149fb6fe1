#include "platform/store/Disk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace ks::inline platform {
namespace {

constexpr mode_t OWNER_ONLY = 0600;

class OpenFile {
public:
    OpenFile(std::filesystem::path where, int flags)
        : path(std::move(where)), descriptor(checked(::open(path.c_str(), flags | O_CLOEXEC, OWNER_ONLY))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    std::string readAll() const {
        std::string bytes;
        char buffer[1 << 16];
        while (const ssize_t count = checked(::read(descriptor, buffer, sizeof buffer)))
            bytes.append(buffer, count);
        return bytes;
    }

    void writeAll(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(checked(::write(descriptor, bytes.data(), bytes.size())));
    }

    void sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (::fsync(descriptor) != 0 && errno != EINVAL)
            throw DiskError(path, errno);
    }

private:
    template <class Result>
    Result checked(Result result) const {
        if (result < 0)
            throw DiskError(path, errno);
        return result;
    }

    std::filesystem::path path;
    int descriptor;
};

void check(const std::filesystem::path& path, const std::error_code& error) {
    if (error)
        throw DiskError(path, error.value());
}

} // namespace

DiskError::DiskError(const std::filesystem::path& path, int code)
    : Error(fmt::format("{}: {}", path.string(), std::strerror(code))), code(code) {}

bool DiskError::isOutOfSpace() const {
    return code == ENOSPC || code == EDQUOT;
}

std::optional<std::string> Disk::read(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return OpenFile(path, O_RDONLY).readAll();
    check(path, error);
    return std::nullopt;
}

void Disk::write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    check(path, error);
    Disk::remove(path);
    // A link made in the moment since cannot be followed: the file must be new.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    file.writeAll(bytes);
    file.sync();
}

void Disk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    check(to, error);
    OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

void Disk::remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    check(path, error);
}

std::vector<std::filesystem::path> Disk::list(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    if (error && error != std::errc::no_such_file_or_directory)
        throw DiskError(folder, error.value());
    return entries;
}

} // namespace ks::inline platform
