#include "platform/store/Disk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

    /// A regular file of at most `mostBytes`, whatever it grows to while it is read.
    std::string readAll(std::size_t mostBytes) const {
        struct stat status {};
        checked(::fstat(descriptor, &status));
        if (!S_ISREG(status.st_mode))
            throw DiskError(path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        if (std::cmp_greater(status.st_size, mostBytes))
            throw DiskError(path, EFBIG);
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[1 << 16];
        while (const ssize_t count = checked(::read(descriptor, buffer, sizeof buffer))) {
            if (bytes.size() + static_cast<std::size_t>(count) > mostBytes)
                throw DiskError(path, EFBIG);
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void writeAll(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(checked(::write(descriptor, bytes.data(), bytes.size())));
    }

    void sync(Disk& disk) const { disk.sync(descriptor, path); }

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

bool DiskError::isTooLarge() const {
    return code == EFBIG;
}

bool DiskError::isNameTaken() const {
    return code == EEXIST;
}

bool DiskError::isLockHeld() const {
    return code == EWOULDBLOCK;
}

bool DiskError::isUnsupported() const {
    return code == EINVAL || code == ENOSYS;
}

bool DiskError::isMissing() const {
    return code == ENOENT;
}

bool DiskError::isPathTooLong() const {
    return code == ENAMETOOLONG;
}

std::optional<std::string> Disk::read(const std::filesystem::path& path, std::size_t mostBytes) {
    // What is not a regular file is not even opened, since opening a device may do something. The open itself
    // follows no link and waits for no writer, and what it opened is looked at again, so that nothing that took the
    // file's place in the moment since is read either.
    const std::filesystem::file_type found = type(path);
    if (found == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (found != std::filesystem::file_type::regular)
        throw DiskError(path, found == std::filesystem::file_type::directory ? EISDIR : EINVAL);
    return OpenFile(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY).readAll(mostBytes);
}

void Disk::write(const std::filesystem::path& path, std::string_view bytes) {
    remove(path);
    // A link made in the moment since cannot be followed: the file must be new.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    file.writeAll(bytes);
    file.sync(*this);
}

void Disk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    check(to, error);
    OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).sync(*this);
}

void Disk::renameToUnused(const std::filesystem::path& from, const std::filesystem::path& to) {
    try {
        renameExclusively(from, to);
    } catch (const DiskError& error) {
        if (!error.isUnsupported())
            throw;
        if (type(from) == std::filesystem::file_type::directory) {
            // Making the folder takes the name only if it is free, and a rename replaces nothing but an empty folder:
            // the one just made.
            if (::mkdir(to.c_str(), OWNER_ONLY | S_IXUSR) != 0)
                throw DiskError(to, errno);
            if (::rename(from.c_str(), to.c_str()) != 0) {
                const int code = errno;
                ::rmdir(to.c_str());
                throw DiskError(to, code);
            }
        } else {
            // A second name that must be new, for anything but a folder.
            if (::link(from.c_str(), to.c_str()) != 0)
                throw DiskError(to, errno);
            if (::unlink(from.c_str()) != 0)
                throw DiskError(from, errno);
        }
    }
    OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).sync(*this);
}

void Disk::renameExclusively(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        throw DiskError(to, errno);
}

void Disk::lock(int descriptor, const std::filesystem::path& path) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        throw DiskError(path, errno);
}

void Disk::sync(int descriptor, const std::filesystem::path& path) {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        throw DiskError(path, errno);
}

void Disk::makeFolder(const std::filesystem::path& folder) {
    constexpr mode_t ANYONE = 0777;
    if (::mkdir(folder.c_str(), ANYONE) != 0)
        throw DiskError(folder, errno);
}

void Disk::remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    check(path, error);
}

std::filesystem::file_type Disk::type(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_type found = std::filesystem::symlink_status(path, error).type();
    if (found != std::filesystem::file_type::not_found)
        check(path, error);
    return found;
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
