#pragma once

#include "platform/core/Error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {

/// A file operation that the system refused.
class DiskError : public Error {
public:
    /// `code` is an `errno` value.
    DiskError(const std::filesystem::path& path, int code);

    bool isOutOfSpace() const;

private:
    int code;
};

/// The file operations that stores are built from; each throws `DiskError`. It is a service of the runtime, so
/// that a test can provide a disk that is full or read-only.
class Disk {
public:
    virtual ~Disk() = default;

    /// None when there is no such file.
    virtual std::optional<std::string> read(const std::filesystem::path& path);
    /// Makes the folder if need be, and returns only once the bytes are on the medium. Whatever had that name, a link
    /// included, is removed first and a new file made in its place, so that nothing is written through a link.
    virtual void write(const std::filesystem::path& path, std::string_view bytes);
    /// Replaces `to` in one step, and returns only once the change is on the medium.
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// A missing file is no error.
    virtual void remove(const std::filesystem::path& path);
    /// The entries of a folder, in no order; none when there is no such folder.
    virtual std::vector<std::filesystem::path> list(const std::filesystem::path& folder);
};

} // namespace ks::inline platform
