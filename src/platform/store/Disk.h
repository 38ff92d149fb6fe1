#pragma once

#include "platform/core/Error.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ks::inline platform {

/// A file operation that the system refused.
class DiskError : public Error {
public:
    /// `code` is an `errno` value.
    DiskError(const std::filesystem::path& path, int code);

    /// The system's own answer.
    std::error_code reason() const { return {code, std::generic_category()}; }

    bool isOutOfSpace() const;
    /// What was to be written passes the most that is allowed.
    bool isTooLarge() const;
    /// The name that was to be given is taken.
    bool isNameTaken() const;
    /// A lock that is held by another process.
    bool isLockHeld() const;
    /// The file system cannot do this on these terms: network file systems refuse a rename that must not replace.
    bool isUnsupported() const;
    /// Nothing has the name, or the folder that would hold it is gone.
    bool isMissing() const;
    /// The path passes the most that the system takes: the fault is in where the file is, not in the file.
    bool isPathTooLong() const;

private:
    int code;
};

/// The file operations that stores are built from; each throws `DiskError`. It is a service of the runtime, so
/// that a test can provide a disk that is full or read-only. Each operation that is built of others (a read looks at
/// the file's type, a write removes what had the name and syncs, a rename syncs its folder) calls them through this
/// interface, so that a test sees each of those steps. Only the fallback of `renameToUnused`, on a file system without
/// an exclusive rename, calls the system itself.
class Disk {
public:
    virtual ~Disk() = default;

    /// None when there is no such file. Only a regular file is read, never through a link, and only when it holds at
    /// most `mostBytes`: anything else that has the name throws, at once and without reading it, so that a FIFO, a
    /// device or a huge file in its place can neither hold the caller up nor fill its memory.
    virtual std::optional<std::string> read(const std::filesystem::path& path, std::size_t mostBytes);
    /// Returns only once the bytes are on the medium. Whatever had that name, a link included, is removed first and a
    /// new file made in its place, so that nothing is written through a link. A missing folder is never made: the
    /// error says `isMissing`, since a save folder that went is made again only by the one who locks it.
    virtual void write(const std::filesystem::path& path, std::string_view bytes);
    /// Replaces `to` in one step, and returns only once the change is on the medium.
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// As `rename`, but `to` must be unused: whatever has that name is never replaced, however late it came, and the
    /// error says `isNameTaken`. A folder is moved too, also where the file system cannot do this in one step.
    virtual void renameToUnused(const std::filesystem::path& from, const std::filesystem::path& to);
    /// The system's one-step rename that never replaces, without the sync; where the file system offers none, the
    /// error says `isUnsupported`.
    virtual void renameExclusively(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Takes an exclusive advisory lock on what `descriptor` has open (`path` names it), without waiting and without
    /// writing to it. It is held until the descriptor is closed or the process ends, however it ends. When another
    /// process holds it the error says `isLockHeld`; any other error means that the file system offers no lock there.
    virtual void lock(int descriptor, const std::filesystem::path& path);
    /// Returns once the bytes written to what `descriptor` has open, a file or a folder whose entries changed, are on
    /// the medium; `path` names it. A file system that cannot sync a folder is no error.
    virtual void sync(int descriptor, const std::filesystem::path& path);
    /// Makes one folder, whose folder is there, with the permissions that the umask leaves, as a folder made for the
    /// saves is made. When anything has the name the error says `isNameTaken`.
    virtual void makeFolder(const std::filesystem::path& folder);
    /// A missing file is no error.
    virtual void remove(const std::filesystem::path& path);
    /// What has that name, not following a link: `not_found` when nothing.
    virtual std::filesystem::file_type type(const std::filesystem::path& path);
    /// The entries of a folder, in no order; none when there is no such folder.
    virtual std::vector<std::filesystem::path> list(const std::filesystem::path& folder);
};

} // namespace ks::inline platform
